/*
 * Advances the squash by one frame from the ball's change of position.
 */
#include "games/tintroll/views/squash_spring.h"

#include <cmath>

namespace tintroll {

SquashSpring::Axis SquashSpring::Step(glm::vec3 position, float dt) {
    if (dt <= 0) return Axis::Still;
    glm::vec3 v{0};
    if (firstUpdate)
        firstUpdate = false;
    else
        v = (position - _lastPosition) / dt;
    _lastPosition = position;
    Axis axis = Axis::Still;
    if (std::abs(v.x) > kStill) axis = Axis::Horizontal;
    if (std::abs(v.z) > kStill) axis = Axis::Vertical;
    // From rest, speed 10 with VelocityStretch 0.05 pulls towards -0.5: at dt 0.02 and the default
    // Strength the velocity becomes -0.15, then -0.105 after damping.
    _squashVelocity += (-_squash - glm::length(v) * VelocityStretch) * Strength * dt;
    _squashVelocity *= 1 - Dampening;
    _squash += _squashVelocity;
    return axis;
}

}  // namespace tintroll
