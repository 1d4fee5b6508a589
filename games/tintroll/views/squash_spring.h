#pragma once
// The spring the ball's squash-and-stretch views share: each frame after all updates it reads the
// ball's speed from its own movement, pulls the squash towards -speed x VelocityStretch and loses
// the share Dampening of its velocity. The first frame reads no speed, wherever the ball was put,
// and z wins over x when the ball moves along both.

#include <glm/glm.hpp>

namespace tintroll {

struct SquashSpring {
    // Speeds below this (units a second) count as none: the rounding of a world position read
    // back through its parents must not turn the ball across its way.
    static constexpr float kStill = 1e-3f;

    float CollisionRadius = 0.5f;
    float Strength = 15;
    float Dampening = 0.3f;
    float VelocityStretch = 0;
    float _squash = 0;
    float _squashVelocity = 0;
    glm::vec3 _lastPosition{0};
    bool firstUpdate = true;

    enum class Axis { Still, Horizontal, Vertical };

    // One frame at `position`; says which way the ball moved (z wins over x). A frame of no length
    // leaves the spring as it is.
    Axis Step(glm::vec3 position, float dt);
};

}  // namespace tintroll
