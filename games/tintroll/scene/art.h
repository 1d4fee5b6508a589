#pragma once
// The game's look in code: the accent its buttons share, the inks of its screens, and the meshes of
// its tiles, ball and gem.

#include <memory>

#include "engine/core/color.h"

namespace engine {
class Mesh;
class Object;
class ParticleSystem;
class Sprite;
}  // namespace engine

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
// The worm: kWormLength long behind its head at the origin, drawn together to kWormCompact by
// blend shape 0 at 100.
inline constexpr float kWormLength = 2.6f;
inline constexpr float kWormCompact = 0.5f;
const std::shared_ptr<engine::Mesh>& WormBody();
// A ring round a tile's centre that blend shape 0 spreads out.
const std::shared_ptr<engine::Mesh>& WaveRing();
// An octahedron, for gems.
const std::shared_ptr<engine::Mesh>& Gem();

// A round dot with a soft edge, for particles and glows.
std::shared_ptr<engine::Sprite> SoftDot();
// Particles that drift up and fade: a burst of `burst` when enabled, or with a rate a stream
// while playing.
engine::ParticleSystem* AddParticles(engine::Object* o, int burst, float rate, float size, float speed,
                                     float lifetime);
// The win's confetti, falling over the maze.
void AddConfetti(engine::Object* o);

}  // namespace tintroll::art
