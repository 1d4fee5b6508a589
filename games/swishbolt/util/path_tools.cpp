/*
 * Joins path pieces through std::filesystem and cuts a path back to its folder by scanning for "/"
 * alone; both work on the text and never look at the disk.
 */
#include "games/swishbolt/util/path_tools.h"

#include <filesystem>

namespace swishbolt {
namespace {

// An empty a yields b as it is, which lets Combine start its loop from an empty result; an
// absolute b replaces a.
std::string Join(const std::string& a, const std::string& b) {
    return (std::filesystem::path(a) / std::filesystem::path(b)).string();
}

}  // namespace

std::string PathTools::Combine(const std::vector<std::string>& paths) {
    if (paths.empty()) return {};
    if (paths.size() == 1) return paths[0];
    if (paths.size() == 2) return Join(paths[0], paths[1]);
    std::string result;
    for (const std::string& p : paths) result = Join(result, p);
    return result;
}

std::string PathTools::ExtractFolder(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        // "a/b/c" splits into a, b and c and gives the folder "a/b/"; a trailing slash makes an
        // empty last part, so "a/b/" comes back whole.
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (parts.size() < 2) return parts[0];
    std::string folder;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) folder += parts[i] + "/";
    return folder;
}

}  // namespace swishbolt
