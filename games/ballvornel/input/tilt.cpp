/*
 * Computes the tilt without keeping state: travel becomes an accumulated value, then target
 * angles, then one step's turn.
 */
#include "games/ballvornel/input/tilt.h"

#include <algorithm>

#include "engine/core/math.h"

namespace ballvornel::Tilt {

glm::vec3 Accumulate(glm::vec3 last, glm::vec2 delta, float sensitivity, float step) {
    glm::vec3 v = glm::vec3(delta.x, 0, delta.y) * sensitivity;
    return glm::mix(last, last + v, std::clamp(step, 0.0f, 1.0f));
}

glm::vec3 TargetAngles(glm::vec3 accumulated) {
    float tx = std::clamp(engine::WrapAngle(90 * accumulated.z), -kMaxTilt, kMaxTilt);
    float tz = std::clamp(engine::WrapAngle(-90 * accumulated.x), -kMaxTilt, kMaxTilt);
    return {tx, 0, tz};
}

glm::vec3 StepTurn(const glm::quat& current, const glm::quat& target, float step) {
    glm::vec3 e = engine::QuatToEuler(target * glm::inverse(current));
    for (int i = 0; i < 3; ++i) e[i] = std::clamp(engine::WrapAngle(e[i]), -kMaxStepAxis, kMaxStepAxis);
    float length = glm::length(e);
    // Returns early because the normalisation below would divide by zero.
    if (length < 1e-6f) return glm::vec3(0);
    return e / length * (length * kTurnRate * step);
}

}  // namespace ballvornel::Tilt
