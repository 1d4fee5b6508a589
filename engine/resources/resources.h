#pragma once
// Text resources: files under the asset root, loaded by resource path such as "Level3/5".
//
// The extension may be left out; a path is tried as the exact name, then with .txt, .xml, .json and
// .csv, in that order. A path that is absolute, has a '..' segment or a backslash, or that resolves
// through symlinks to a place outside the root, is refused and logged as an error. A resource that
// does not exist reads none and logs nothing: callers log in their own words.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    // Files larger than this are refused rather than read into memory.
    static constexpr std::uintmax_t kMaxTextBytes = 16u << 20;

    // The root starts as the folder compiled into the build. A path that is not a folder is logged
    // and refused, and the previous root stays.
    static bool SetAssetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& AssetRoot();

    static std::optional<std::string> LoadText(std::string_view path);

    // The resources directly in a folder ("" for the root): files with one of the text extensions
    // above by name without it, other files by full name, so each name loads with LoadText. Folders
    // and dot-files are left out. Natural order: digit runs compare by value, so "2" comes before
    // "10"; the rest compares byte by byte. A missing folder lists nothing.
    static std::vector<std::string> List(std::string_view folder);
};

}  // namespace engine
