#pragma once
// Named 2D sorting layers, drawn in the order they were added; "Default" always exists first.

#include <string>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Adds a layer above the existing ones; adding a known name changes nothing. Returns its rank.
    static int Add(const std::string& name);
    // Rank of a layer (0 for "Default"); an unknown name is logged once and ranks as "Default".
    static int Rank(const std::string& name);
    static bool Exists(const std::string& name);
    static const std::vector<std::string>& Names();
    // Only "Default" left (tests).
    static void Reset();
    // Changes whenever a rank may have: readers keep a rank until it does.
    static unsigned long long Version();
};

}  // namespace engine
