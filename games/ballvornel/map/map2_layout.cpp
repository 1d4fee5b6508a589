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

// Each layout winds its ten places across the section: where it starts, how far it swings and how
// many half turns it makes, so that the last place of one layout leads on to the first of the next.
struct Winding {
    float phase, swing, turns;
};
constexpr std::array<Winding, kLayoutCount> kWindings = {{{0.0f, 190, 1.0f},
                                                          {3.14f, 200, 1.0f},
                                                          {0.0f, 170, 1.5f},
                                                          {4.71f, 210, 0.5f},
                                                          {1.57f, 180, 1.0f},
                                                          {4.71f, 200, 1.5f},
                                                          {3.14f, 160, 2.0f},
                                                          {3.14f, 210, 0.5f},
                                                          {1.57f, 190, 1.5f},
                                                          {0.0f, 200, 1.0f},
                                                          {3.14f, 180, 1.5f},
                                                          {4.71f, 170, 1.0f},
                                                          {1.57f, 210, 0.5f},
                                                          {3.14f, 190, 1.0f}}};

}  // namespace

std::vector<ColorPair> BuildColorPairs(const std::vector<engine::Color>& given) {
    const std::vector<engine::Color>* colors = &given;
    if (given.size() < 2) {
        engine::Log::Warning("Map2 needs at least two colours, got " + std::to_string(given.size()) +
                             "; a default pair is used");
        colors = &kDefaultColors;
    }
    std::vector<ColorPair> pairs;
    const size_t m = colors->size() - 1;
    for (size_t i = 1; i <= m; ++i) {
        pairs.push_back({(*colors)[i - 1], (*colors)[i - 1]});
        pairs.push_back({(*colors)[i - 1], (*colors)[i]});
    }
    pairs.push_back({(*colors)[m], (*colors)[m]});
    pairs.push_back({(*colors)[m], (*colors)[0]});
    return pairs;
}

int SectionCount(int reachedLevel) {
    for (int a = 0; a < kMaxSections; ++a)
        if (a >= 4 && 10 * a > reachedLevel + 10) return a;
    return kMaxSections;
}

float ContentHeight(int sections) {
    return sections * kSectionHeight + 2 * kSectionHeight;
}

namespace {

float Normalised(float y, float contentHeight) {
    float range = contentHeight - kReferenceScreenHeight;
    if (range <= 0) return 0;
    return std::clamp(y / range, 0.0f, 1.0f);
}

int ReachedSection(int reachedLevel) {
    return (reachedLevel - 1) / kLevelsPerSection;
}

}  // namespace

float StartScroll(int reachedLevel, float contentHeight) {
    int s = ReachedSection(reachedLevel);
    return Normalised((s - 3) * kSectionHeight + kSectionHeight, contentHeight);
}

float EndScroll(int reachedLevel, float contentHeight) {
    int s = ReachedSection(reachedLevel);
    return Normalised(s * kSectionHeight + kSectionHeight / 2, contentHeight);
}

const std::vector<glm::vec2>& LayoutPositions(int layout) {
    static const auto layouts = [] {
        std::array<std::vector<glm::vec2>, kLayoutCount> all;
        for (int t = 0; t < kLayoutCount; ++t) {
            const Winding& w = kWindings[t];
            for (int k = 0; k < kLevelsPerSection; ++k) {
                float along = k / float(kLevelsPerSection - 1);
                float x = w.swing * std::sin(w.phase + along * w.turns * 3.14159265f);
                all[t].push_back({std::round(x), 32 + k * 48.0f});
            }
        }
        return all;
    }();
    return layouts[std::clamp(layout, 1, kLayoutCount) - 1];
}

int TileNumber(int section) {
    return section % kLayoutCount + 1;
}

}  // namespace ballvornel::map2
