#pragma once
// The game's look: its colours, drawing orders, shapes and the sprites and particle systems its
// templates and scene are made of.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine {
class Material;
class Object;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace skyhoop::art {

inline constexpr engine::Color kSkyTop = engine::Color::FromHex(0x4FA3E0);
inline constexpr engine::Color kSkyBottom = engine::Color::FromHex(0xBDE6F7);
inline constexpr engine::Color kAccent = engine::Color::FromHex(0xFF7A3D);  // hoops and buttons
inline constexpr engine::Color kRingBack = engine::Color::FromHex(0xC95A2B);
inline constexpr engine::Color kNet = engine::Color{1, 1, 1, 0.55f};
inline constexpr engine::Color kTrack = engine::Color{1, 1, 1, 0.5f};
inline constexpr engine::Color kBall = engine::Color::FromHex(0xFFD23F);
inline constexpr engine::Color kBallRim = engine::Color::FromHex(0xE0A81E);
inline constexpr engine::Color kWing = engine::Color::FromHex(0xFFFFFF);
inline constexpr engine::Color kGround = engine::Color::FromHex(0x6CC36B);
inline constexpr engine::Color kGroundEdge = engine::Color::FromHex(0x4E9E4F);
inline constexpr engine::Color kCloud = engine::Color{1, 1, 1, 0.35f};
inline constexpr engine::Color kHill = engine::Color::FromHex(0x8FD1B5).WithAlpha(0.5f);
inline constexpr engine::Color kFire = engine::Color::FromHex(0xFF5A1F);
inline constexpr engine::Color kText = engine::Color::FromHex(0xFFFFFF);
inline constexpr engine::Color kTextDim = engine::Color{1, 1, 1, 0.75f};

// Drawing orders of the world's sprites.
namespace order {
inline constexpr int kSky = -100;
inline constexpr int kBackground = -50;
inline constexpr int kTrack = -12;
inline constexpr int kRingBack = -10;
inline constexpr int kNet = -8;
inline constexpr int kBall = 0;
inline constexpr int kRingFront = 10;
inline constexpr int kEffects = 20;
inline constexpr int kGround = 30;
}  // namespace order

engine::SpriteRenderer* AddSprite(engine::Object* parent, const std::string& name,
                                  std::shared_ptr<engine::Sprite> sprite, engine::Color color, glm::vec3 at,
                                  int order, glm::vec2 scale = {1, 1});
// A sprite with its own material of that shader (fire glow, dissolve).
engine::SpriteRenderer* AddShaded(engine::Object* parent, const std::string& name,
                                  std::shared_ptr<engine::Sprite> sprite, engine::Color color, glm::vec3 at,
                                  int order, const char* shader);

// Half an ellipse band: the near half of a ring seen from the side.
std::shared_ptr<engine::Sprite> HalfRing(float width, float height, float band);
std::shared_ptr<engine::Sprite> SoftDot();

struct Burst {
    engine::Color color;
    int count = 16;
    float speed = 4;
    float size = 0.3f;
    float lifetime = 0.5f;
    float gravity = 0;
};
// A world-space burst that plays when its object is activated.
engine::ParticleSystem* AddBurst(engine::Object* object, const Burst& burst);
// A looping trail or glow that starts only when asked.
engine::ParticleSystem* AddTrail(engine::Object* object, engine::Color color, float rate, float size,
                                 float lifetime, bool playOnEnable);

}  // namespace skyhoop::art
