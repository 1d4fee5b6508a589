/*
 * Calculates the colours, heights, scroll targets and button places of the map without touching
 * scene objects. Scroll values build on each other: a reached level gives a section, the section a
 * height, and Normalised turns that height into a share of the scrollable range. Button places
 * come from the row table, walked once in a continuous zigzag and then kept for later calls.
 * Sections count from 0, whereas tiles and layouts count from 1.
 */
#include "games/ballvornel/map/map2_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace ballvornel::map2 {

namespace {

const std::vector<engine::Color> kDefaultColors = {engine::Color::FromHex(0x7FD1C7),
                                                   engine::Color::FromHex(0xF6C177)};

// Each layout is a serpentine of rows across the section: how many buttons each row holds, bottom
// to top. The rows of all 14 layouts add up to an even number, so the path turns the same way where the
// layouts wrap round.
const std::array<std::vector<int>, kLayoutCount> kRows = {{{5, 5},
                                                           {4, 3, 3},
                                                           {3, 4, 3},
                                                           {5, 5},
                                                           {3, 3, 4},
                                                           {4, 2, 4},
                                                           {5, 5},
                                                           {3, 4, 3},
                                                           {2, 3, 3, 2},
                                                           {5, 5},
                                                           {4, 3, 3},
                                                           {3, 3, 4},
                                                           {4, 2, 4},
                                                           {2, 3, 3, 2}}};
constexpr float kRowSwing = 240;

}  // namespace

// n colours give 2n pairs. Three colours give 00, 01, 11, 12, 22 and 20, where the last pair leads
// back to the first colour so that the sequence can repeat.
std::vector<ColorPair> BuildColorPairs(const std::vector<engine::Color>& given) {
    const std::vector<engine::Color>* colors = &given;
    if (given.size() < 2) {
        engine::Log::Warning("Map2 needs at least two colours, got " + std::to_string(given.size()) +
                             "; a default pair is used");
        colors = &kDefaultColors;
    }
    std::vector<ColorPair> pairs;
    // At least 1, because shorter lists were replaced above; an empty list would make this
    // unsigned subtraction wrap round.
    const size_t m = colors->size() - 1;
    for (size_t i = 1; i <= m; ++i) {
        pairs.push_back({(*colors)[i - 1], (*colors)[i - 1]});
        pairs.push_back({(*colors)[i - 1], (*colors)[i]});
    }
    pairs.push_back({(*colors)[m], (*colors)[m]});
    pairs.push_back({(*colors)[m], (*colors)[0]});
    return pairs;
}

// Returns 4 for level 1 and 5 for level 37. The result is the index of the section at which
// building stops, so OnStart, which builds that section too, has one more unless the cap of 100 is
// reached.
int SectionCount(int reachedLevel) {
    for (int a = 0; a < kMaxSections; ++a)
        if (a >= 4 && 10 * a > reachedLevel + 10) return a;
    return kMaxSections;
}

float ContentHeight(int sections) {
    // Two section heights are added to the counted ones: 5 sections give 7 * 511 = 3577.
    return sections * kSectionHeight + 2 * kSectionHeight;
}

namespace {

float Normalised(float y, float contentHeight) {
    // Only the content beyond one screen can scroll. Content no taller than the screen yields 0,
    // which also avoids dividing by zero.
    float range = contentHeight - kReferenceScreenHeight;
    if (range <= 0) return 0;
    return std::clamp(y / range, 0.0f, 1.0f);
}

int ReachedSection(int reachedLevel) {
    // Subtracting 1 keeps level 10 in section 0 with levels 1 to 9; level 11 opens section 1.
    return (reachedLevel - 1) / kLevelsPerSection;
}

}  // namespace

float StartScroll(int reachedLevel, float contentHeight) {
    int s = ReachedSection(reachedLevel);
    // Starts two and a half sections below the end point. For level 37 and height 3577 this is 511
    // / 2441, about 0.21, and EndScroll gives 1788.5 / 2441, about 0.73. In the lowest sections
    // the negative height is clamped to 0.
    return Normalised((s - 3) * kSectionHeight + kSectionHeight, contentHeight);
}

float EndScroll(int reachedLevel, float contentHeight) {
    int s = ReachedSection(reachedLevel);
    return Normalised(s * kSectionHeight + kSectionHeight / 2, contentHeight);
}

const std::vector<glm::vec2>& LayoutPositions(int layout) {
    // The table is built on the first call and lives until the program ends, so returned
    // references stay valid.
    static const auto layouts = [] {
        std::array<std::vector<glm::vec2>, kLayoutCount> all;
        // Declared outside both loops so that the direction carries on from one layout's top row
        // to the next layout's bottom row.
        bool rightwards = true;
        for (int t = 0; t < kLayoutCount; ++t) {
            const std::vector<int>& rows = kRows[t];
            for (size_t r = 0; r < rows.size(); ++r) {
                // Rows sit at the middle of equal bands: two rows give 128 and 383.
                float y = std::round(kSectionHeight * (r + 0.5f) / rows.size());
                for (int j = 0; j < rows[r]; ++j) {
                    // Five buttons spread to -240, -120, 0, 120 and 240. A single button would
                    // divide by zero, so it takes the centre.
                    float along = rows[r] > 1 ? j / float(rows[r] - 1) : 0.5f;
                    if (!rightwards) along = 1 - along;
                    all[t].push_back({std::round(-kRowSwing + 2 * kRowSwing * along), y});
                }
                rightwards = !rightwards;
            }
        }
        return all;
    }();
    // Layout numbers out of range use the nearest valid one: 0 gives layout 1 and 20 gives layout
    // 14.
    return layouts[std::clamp(layout, 1, kLayoutCount) - 1];
}

int TileNumber(int section) {
    return section % kLayoutCount + 1;
}

}  // namespace ballvornel::map2
