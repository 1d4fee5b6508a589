#pragma once
// The game's physics layers and sorting orders. The ball meets hoops and walls; hoops and walls never
// meet each other, so hoops can slide in through the outer walls.

namespace swishbolt::layers {

inline constexpr int kBall = 8;
inline constexpr int kHoop = 9;
inline constexpr int kWall = 10;

// Sorting orders in the default sorting layer, back to front.
inline constexpr int kBackground = -100;
inline constexpr int kFloor = -50;
inline constexpr int kShadow = -40;
inline constexpr int kPanel = -2;
inline constexpr int kRimBack = 2;
inline constexpr int kBallBack = 4;
inline constexpr int kBallBody = 5;
inline constexpr int kBallArt = 6;
inline constexpr int kBallFront = 8;
inline constexpr int kRimFront = 10;
inline constexpr int kNet = 11;
inline constexpr int kHoopFx = 12;
inline constexpr int kFloatingText = 20;

}  // namespace swishbolt::layers
