#pragma once
// One live particle, as the system simulates it and as GetParticles/SetParticles exchange it.

#include <algorithm>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine {

struct Particle {
    glm::vec3 position{0.0f};   // in the simulation space: the system's local space, or the world
    glm::vec3 velocity{0.0f};   // units per second, same space
    float rotation = 0;         // degrees about the axis towards the camera
    float angularVelocity = 0;  // degrees per second
    float startSize = 1;
    Color startColor = Color::White();
    float startLifetime = 1;
    // Seconds left; a particle at 0 or below is removed at the next step.
    float remainingLifetime = 1;
    // Picks this particle's value where an over-lifetime setting is random between two.
    std::uint32_t randomSeed = 0;

    // 0 when born, 1 at the end of its life.
    float NormalizedAge() const {
        if (!(startLifetime > 0)) return 1;
        return std::clamp(1.0f - remainingLifetime / startLifetime, 0.0f, 1.0f);
    }
};

}  // namespace engine
