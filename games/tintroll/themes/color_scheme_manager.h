#pragma once
// A theme's colour schemes: one per level for the first levels, then one drawn from the loop list
// by a generator seeded with the level index, so a level always looks the same.

#include <memory>
#include <vector>

namespace tintroll {

class LevelColorScheme;

class ColorSchemeManager {
public:
    std::vector<std::shared_ptr<LevelColorScheme>> firstColorSchemes;
    std::vector<std::shared_ptr<LevelColorScheme>> loopColorSchemes;

    // Index i of the 0-based level. An empty loop list past the first ones is logged and gives the
    // first scheme; with no scheme at all, a default one.
    std::shared_ptr<LevelColorScheme> GetColorScheme(int i) const;
};

}  // namespace tintroll
