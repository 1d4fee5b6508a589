#pragma once
// The numbers of the swipe tilt: finger travel accumulates into a value whose x and z give the target
// tilt (at most 45 degrees each way), and each physics step turns the shape part of the way there.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ballvornel::Tilt {

inline constexpr float kMaxTilt = 45;
inline constexpr float kMaxStepAxis = 3;
inline constexpr float kTurnRate = 180;

// The accumulated value after a finger travel of `delta` pixels in a step of `step` seconds.
glm::vec3 Accumulate(glm::vec3 last, glm::vec2 delta, float sensitivity, float step);
// Target Euler angles (x, 0, z) in degrees for an accumulated value.
glm::vec3 TargetAngles(glm::vec3 accumulated);
// The world axis times degrees that one step turns a shape at `current` towards `target`.
glm::vec3 StepTurn(const glm::quat& current, const glm::quat& target, float step);

}  // namespace ballvornel::Tilt
