#pragma once
// The game's look in code: the accent its buttons share, the inks of its screens, and the meshes of
// its tiles, ball and gem.

#include <memory>

#include "engine/core/color.h"

namespace engine {
class Mesh;
}

namespace tintroll::art {

inline constexpr engine::Color kAccent = engine::Color::FromHex(0x7ED957);
inline constexpr engine::Color kInk = engine::Color::FromHex(0x1F2433);
inline constexpr engine::Color kPaper = engine::Color::FromHex(0xFFFFFF);
inline constexpr engine::Color kShadow{0, 0, 0, 0.25f};
inline constexpr engine::Color kDim{0.04f, 0.05f, 0.09f, 0.4f};
inline constexpr engine::Color kBackFace{1, 1, 1, 0.18f};

// A slab with rounded corners, its top face at y = 0: a floor tile of side 1.
const std::shared_ptr<engine::Mesh>& TileSlab();
// A plain unit cube standing on y = 0, for raised blocks.
const std::shared_ptr<engine::Mesh>& Block();
const std::shared_ptr<engine::Mesh>& Ball();
// An octahedron, for gems.
const std::shared_ptr<engine::Mesh>& Gem();

}  // namespace tintroll::art
