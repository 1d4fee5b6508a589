/*
 * Vets resource paths in two stages. CheckResourcePath works on the text alone and returns a
 * cleaned relative path or a reason for refusal; ResolvesInside goes to the disk and follows
 * symbolic links, which the text can't reveal.
 */
#include "engine/resources/resource_path.h"

#include <algorithm>

namespace engine {

std::optional<std::filesystem::path> CheckResourcePath(std::string_view path, std::string& reason) {
    if (!path.empty() && path.front() == '/') {
        reason = "absolute paths are not resource paths";
        return std::nullopt;
    }
    if (path.find('\\') != std::string_view::npos) {
        reason = "backslashes are not allowed";
        return std::nullopt;
    }
    if (path.find('\0') != std::string_view::npos) {
        reason = "NUL characters are not allowed";
        return std::nullopt;
    }
    std::filesystem::path relative;
    while (true) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        // Refused wherever it stands, even in "a/../b", but a name such as "..a" passes.
        if (segment == "..") {
            reason = "'..' leaves the asset root";
            return std::nullopt;
        }
        // Empty and "." segments drop out: "a//./b" becomes "a/b", and an empty path stays empty.
        if (!segment.empty() && segment != ".") relative /= std::string(segment);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return relative;
}

bool ResolvesInside(const std::filesystem::path& root, const std::filesystem::path& existing) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::canonical(root, ec);
    if (ec) return false;
    std::filesystem::path target = std::filesystem::canonical(existing, ec);
    if (ec) return false;
    // Compared by component, so "/assets2" is not taken for a child of "/assets".
    auto [baseEnd, targetIt] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    // Reaching the end of base means that all its components matched; the root itself therefore
    // counts as inside.
    return baseEnd == base.end();
}

}  // namespace engine
