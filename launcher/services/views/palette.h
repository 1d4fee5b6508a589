#pragma once
// The launcher's colours: a calm indigo night behind flat, saturated game colours.

#include "engine/core/color.h"

namespace launcher::palette {

constexpr engine::Color kSkyTop = engine::Color::FromHex(0x2E3192);
constexpr engine::Color kSkyBottom = engine::Color::FromHex(0x141537);
constexpr engine::Color kCard = engine::Color::FromHex(0x24265E);
constexpr engine::Color kCardEdge = engine::Color::FromHex(0x3A3D8F);
constexpr engine::Color kText = engine::Color::FromHex(0xFFFFFF);
constexpr engine::Color kTextSoft = engine::Color::FromHex(0xB9BCF0);
constexpr engine::Color kAccent = engine::Color::FromHex(0xFFC94A);
constexpr engine::Color kCoral = engine::Color::FromHex(0xFF6B6B);
constexpr engine::Color kShadow{0.02f, 0.02f, 0.08f, 0.35f};
constexpr engine::Color kScrim{0.03f, 0.03f, 0.10f, 0.78f};

// One accent per game, by game index.
constexpr engine::Color kGame[] = {
    engine::Color::FromHex(0x4FC3F7),  // Skyhoop
    engine::Color::FromHex(0xFF8A3D),  // Swishbolt
    engine::Color::FromHex(0x26C6A6),  // Twistpath
    engine::Color::FromHex(0x9C6BFF),  // BallVornel
    engine::Color::FromHex(0xFF6FA8),  // Floatara
    engine::Color::FromHex(0x7ED957),  // Tintroll
    engine::Color::FromHex(0xFFB627),  // Coilrun
};

inline engine::Color Darker(engine::Color c, float by = 0.75f) {
    return {c.r * by, c.g * by, c.b * by, c.a};
}
inline engine::Color Lighter(engine::Color c, float by = 0.3f) {
    return {c.r + (1 - c.r) * by, c.g + (1 - c.g) * by, c.b + (1 - c.b) * by, c.a};
}

}  // namespace launcher::palette
