#pragma once
// Circles of straight segments around a point, for the engine's debug lines (drawn in debug builds
// only). A circle has whole(radius * 20 / 0.2) segments: 10 at the usual radius of 0.1.

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace helper::Extensions {

inline constexpr float kDebugPointRadius = 0.1f;

// Around (x, y, 0); duration in seconds, 0 for one frame.
void DrawVector2(glm::vec2 val, float radius, engine::Color c = engine::Color::White(), float duration = 0);
void DrawVector2(glm::vec2 val, engine::Color color);
// Around (x, y, 0) too: z is ignored.
void DrawVector3(glm::vec3 val, float radius, engine::Color c = engine::Color::White(), float duration = 0);
void DrawVector3(glm::vec3 val, engine::Color color);

}  // namespace helper::Extensions
