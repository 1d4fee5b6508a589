/*
 * Keeps the list of used section indices and draws from the unused ones; the caller owns the list
 * and must add a drawn index itself.
 */
#include "games/floatara/rules/section_order.h"

#include <algorithm>

namespace floatara {
namespace {

constexpr int kMaxShownCount = 55;
constexpr const char* kOfSections = " /25";

bool Holds(const std::vector<int>& done, int index) {
    return std::find(done.begin(), done.end(), index) != done.end();
}

}  // namespace

void AddIndex(std::vector<int>& done, int index) {
    if (!Holds(done, index)) done.push_back(index);
}

int NextIndex(std::vector<int>& done, int templateCount, const IndexDraw& draw) {
    if (templateCount <= 0) return -1;
    // With fewer entries than templates some index is still free, so redrawing can succeed. For 3
    // templates and a list of {0, 2, 1}, the list is cleared and the next draw is accepted, even
    // if it is 1 again.
    for (;;) {
        int r = draw(templateCount);
        if (static_cast<int>(done.size()) >= templateCount) {
            done.clear();
            continue;
        }
        if (!Holds(done, r)) return r;
    }
}

std::string LevelText(int levelCount) {
    return std::to_string(std::clamp(levelCount, 0, kMaxShownCount)) + kOfSections;
}

std::string ResultsLevelText(int levelCount) {
    return std::to_string(levelCount) + kOfSections;
}

}  // namespace floatara
