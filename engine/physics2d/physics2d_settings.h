#pragma once
// The process-wide 2D physics settings: they outlive runtimes and scene loads.

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

struct Physics2DSettings {
    static constexpr int kLayerCount = 32;
    static constexpr glm::vec2 kDefaultGravity{0.0f, -9.81f};

    glm::vec2 gravity = kDefaultGravity;
    // Bit b of collisionMasks[a] set: layers a and b collide. Kept symmetric.
    std::array<std::uint32_t, kLayerCount> collisionMasks;
    unsigned matrixVersion = 0;  // grows on every matrix change, so live worlds can refilter

    Physics2DSettings() { collisionMasks.fill(0xffffffffu); }
    static Physics2DSettings& Get();
};

}  // namespace engine
