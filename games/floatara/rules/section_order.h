#pragma once
// The order of sections: a cycle uses every template once before any repeats.

#include <functional>
#include <string>
#include <vector>

namespace floatara {

// A uniform draw in [0, count).
using IndexDraw = std::function<int(int count)>;

// Adds index to done when it is not in it yet.
void AddIndex(std::vector<int>& done, int index);

// Draws until it finds an index not in done; a full done list is emptied first (and that draw
// dropped). An empty template list has nothing to draw from: -1.
int NextIndex(std::vector<int>& done, int templateCount, const IndexDraw& draw);

// The in-play section count: clamped to 0..55, then " /25".
std::string LevelText(int levelCount);
// The results panel's count, unclamped.
std::string ResultsLevelText(int levelCount);

}  // namespace floatara
