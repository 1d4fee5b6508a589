#pragma once
// Coilrun's look: a deep night-blue column, a warm white snake, blocks in their number's colour with
// dark numbers, pale walls, and one amber accent on buttons and highlights.

#include "engine/core/color.h"

namespace coilrun::art {

inline constexpr engine::Color kAccent = engine::Color::FromHex(0xFFB22E);
inline constexpr engine::Color kAccentDark = engine::Color::FromHex(0xE0901A);
inline constexpr engine::Color kBackground = engine::Color::FromHex(0x1C1F3A);
inline constexpr engine::Color kLane = engine::Color::FromHex(0x23274A);
inline constexpr engine::Color kBall = engine::Color::FromHex(0xFFF4E0);
inline constexpr engine::Color kBlockInk = engine::Color::FromHex(0x1C1F3A);
inline constexpr engine::Color kWall = engine::Color::FromHex(0xE8ECFF);
inline constexpr engine::Color kInk = engine::Color::FromHex(0xFFFFFF);
inline constexpr engine::Color kSoftInk{1.0f, 1.0f, 1.0f, 0.7f};
inline constexpr engine::Color kCard = engine::Color::FromHex(0x2E3360);
inline constexpr engine::Color kDim{0.03f, 0.03f, 0.1f, 0.6f};
inline constexpr engine::Color kShadow{0.0f, 0.0f, 0.05f, 0.35f};

// Sorting orders of the world, back to front.
namespace order {
inline constexpr int kLanes = -20;
inline constexpr int kShadow = -5;
inline constexpr int kWall = 0;
inline constexpr int kBlock = 2;
inline constexpr int kBlockText = 3;
inline constexpr int kPickUp = 4;
inline constexpr int kBall = 6;
inline constexpr int kCounter = 8;
inline constexpr int kEffects = 10;
}  // namespace order

// The physics layer of the balls, which never touch one another.
inline constexpr int kBallLayer = 8;

}  // namespace coilrun::art
