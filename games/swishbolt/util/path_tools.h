#pragma once
// Joining and splitting resource paths.

#include <string>
#include <vector>

namespace swishbolt {

class PathTools {
public:
    // Empty for none; one path unchanged; more joined one after the other by the platform's join.
    static std::string Combine(const std::vector<std::string>& paths);
    // Every part but the last, each followed by "/"; a path without "/" is returned as it is.
    static std::string ExtractFolder(const std::string& path);
};

}  // namespace swishbolt
