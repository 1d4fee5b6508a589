#pragma once
// The arithmetic of the sectioned level map: ten levels per section of 511 units, the colour pairs of
// the sections, the ten button places of each of the 14 section layouts, and the scroll that brings the
// reached level into view.

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace ballvornel::map2 {

inline constexpr float kSectionHeight = 511;
inline constexpr float kReferenceScreenHeight = 1136;
inline constexpr int kMaxSections = 100;
inline constexpr int kLayoutCount = 14;
inline constexpr int kLevelsPerSection = 10;
// Levels of this number and above have no button.
inline constexpr int kLevelLimit = 1000;

using ColorPair = std::array<engine::Color, 2>;

// [c0, c0], [c0, c1], [c1, c1], ... [cm, cm], [cm, c0]: single-colour sections alternate with sections
// that blend into the next colour. With fewer than two colours a default pair stands in (logged).
std::vector<ColorPair> BuildColorPairs(const std::vector<engine::Color>& colors);

// Sections built for the reached level: at least five, one more above the reached level's section than
// needed, at most 100.
int SectionCount(int reachedLevel);
float ContentHeight(int sections);
// Normalised vertical scroll (0 bottom, 1 top) at entry, and where it glides to.
float StartScroll(int reachedLevel, float contentHeight);
float EndScroll(int reachedLevel, float contentHeight);

// Layout t (1 to 14): the ten button places of a section, x about the centre, y from its bottom.
const std::vector<glm::vec2>& LayoutPositions(int layout);
// Tile and layout number of section i: 1 to 14, then again.
int TileNumber(int section);
// Button k (0 to 9) of a section is a boss button for levels ending in 5 and 0.
constexpr bool IsBoss(int k) {
    return k % 5 == 4;
}

}  // namespace ballvornel::map2
