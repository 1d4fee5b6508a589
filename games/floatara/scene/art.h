#pragma once
// Floatara's look: soft pastel sections, white obstacles with a faint shadow, a coral balloon and a
// pale shield; one coral accent on buttons and highlights.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine {
class Object;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace floatara::art {

inline constexpr engine::Color kAccent = engine::Color::FromHex(0xFF5E5B);
inline constexpr engine::Color kAccentDark = engine::Color::FromHex(0xD8413F);
inline constexpr engine::Color kBalloon = engine::Color::FromHex(0xFF5E5B);
inline constexpr engine::Color kBalloonShine = engine::Color::FromHex(0xFFB3B1);
inline constexpr engine::Color kObstacle = engine::Color::FromHex(0xFFFFFF);
inline constexpr engine::Color kShield = engine::Color::FromHex(0x2B2D42);
inline constexpr engine::Color kInk = engine::Color::FromHex(0x2B2D42);
inline constexpr engine::Color kPaper = engine::Color::FromHex(0xFDFBF7);
inline constexpr engine::Color kSky = engine::Color::FromHex(0xF3CFD4);
inline constexpr engine::Color kShadow{0.0f, 0.0f, 0.05f, 0.16f};
inline constexpr glm::vec2 kShadowOffset{0.07f, -0.09f};

// Sorting orders, back to front.
namespace order {
inline constexpr int kBackdrop = -30;
inline constexpr int kSection = -20;
inline constexpr int kSectionGrad = -19;
inline constexpr int kShadow = 0;
inline constexpr int kObstacle = 1;
inline constexpr int kBalloon = 10;
inline constexpr int kShield = 12;
}  // namespace order

// A child object with a sprite drawn at the given local position and order.
engine::SpriteRenderer* AddSprite(engine::Object* parent, const char* name,
                                  std::shared_ptr<engine::Sprite> sprite, engine::Color color, glm::vec3 at,
                                  int order);
// A faint shadow copy of the object's own sprite, offset down and right.
void AddShadow(engine::Object* o, std::shared_ptr<engine::Sprite> sprite);

}  // namespace floatara::art
