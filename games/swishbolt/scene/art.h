#pragma once
// The game's look: its palette and the procedural shapes of the court, the hoops and the balls (its
// icons are the engine's). Every shape is made once and shared.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine {
class Sprite;
}

namespace swishbolt::art {

// Palette: calm court, saturated accents; the game's accent is its orange.
inline constexpr engine::Color kSkyTop = engine::Color::FromHex(0x1F2B4D);
inline constexpr engine::Color kSkyBottom = engine::Color::FromHex(0x3B5BA5);
inline constexpr engine::Color kFloor = engine::Color::FromHex(0xF2A65A);
inline constexpr engine::Color kFloorEdge = engine::Color::FromHex(0xD9823B);
inline constexpr engine::Color kFloorLine = engine::Color::FromHex(0xFFD9A8);
inline constexpr engine::Color kAccent = engine::Color::FromHex(0xFF7A1A);
inline constexpr engine::Color kAccentDark = engine::Color::FromHex(0xC9560A);
inline constexpr engine::Color kRim = engine::Color::FromHex(0xFF3D3D);
inline constexpr engine::Color kRimBack = engine::Color::FromHex(0xB3202A);
inline constexpr engine::Color kPanel = engine::Color::FromHex(0xF4F6FB);
inline constexpr engine::Color kPanelFrame = engine::Color::FromHex(0x2C3E66);
inline constexpr engine::Color kSupport = engine::Color::FromHex(0x5A6A8C);
inline constexpr engine::Color kNet = engine::Color::FromHex(0xFFFFFF);
inline constexpr engine::Color kShadow{0, 0, 0, 0.28f};
inline constexpr engine::Color kWhite = engine::Color::White();
inline constexpr engine::Color kInk = engine::Color::FromHex(0x1B2440);
inline constexpr engine::Color kGreen = engine::Color::FromHex(0x2ECC71);
inline constexpr engine::Color kRed = engine::Color::FromHex(0xFF4757);
inline constexpr engine::Color kPanelDim{0.06f, 0.08f, 0.16f, 0.72f};

// Shapes, in world units unless a size is given.
const std::shared_ptr<engine::Sprite>& Circle();
const std::shared_ptr<engine::Sprite>& SoftCircle();
const std::shared_ptr<engine::Sprite>& Ring();
std::shared_ptr<engine::Sprite> RoundedRect(glm::vec2 size, float radius);
// A band along an arc of a circle of radius r centred at (cx, 0), from -degrees to +degrees about the
// direction away from the centre, kept inside the unit ball.
std::shared_ptr<engine::Sprite> ArcBand(float cx, float r, float degrees, float thickness, bool facingLeft);
// The front and back halves of a rim seen from the front: half-ellipse bands.
std::shared_ptr<engine::Sprite> RimHalf(float width, float depth, float thickness, bool front);
// A wedge of the unit ball between two angles (degrees, counter-clockwise from up).
std::shared_ptr<engine::Sprite> Wedge(float from, float to);
std::shared_ptr<engine::Sprite> Bolt(float height);

}  // namespace swishbolt::art
