#pragma once
// The vertex format of every 2D batch (world sprites, lines, trails, world text and the overlay).
// The fragment shader evaluates the shape from `local` and `shape`, so edges stay crisp.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine {

enum class ShapeKind : int { Solid = 0, Rect, RoundedRect, Ellipse, Ring, Triangle, Texture, Text };

struct SpriteVertex {
    glm::vec3 position{0.0f};
    glm::vec2 local{0.0f};  // shape space, relative to the shape's centre
    glm::vec2 uv{0.0f};     // texture coordinates (atlas pixels for text)
    std::uint8_t color[4] = {255, 255, 255, 255};
    glm::vec4 shape{0.0f};  // kind, half width, half height, corner radius or ring band
    glm::vec4 extra{0.0f};  // softness, radial fill amount (>= 1: none), fill start angle, direction
};

inline void PackColor(const Color& c, std::uint8_t out[4]) {
    auto b = [](float v) { return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
    out[0] = b(c.r);
    out[1] = b(c.g);
    out[2] = b(c.b);
    out[3] = b(c.a);
}

}  // namespace engine
