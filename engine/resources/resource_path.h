#pragma once
// Confinement of resource paths to the asset root.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A resource path is relative, '/'-separated, without '..' segments, backslashes or NUL characters;
// empty and '.' segments are dropped. Returns the relative path, or none with the reason set.
std::optional<std::filesystem::path> CheckResourcePath(std::string_view path, std::string& reason);

// Whether an existing file or folder lies inside root once every symlink is resolved.
bool ResolvesInside(const std::filesystem::path& root, const std::filesystem::path& existing);

}  // namespace engine
