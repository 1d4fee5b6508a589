#pragma once
// Rotation conventions: left-handed, y up, z forward; Euler angles in degrees, applied z, then x, then y.

#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

// Wraps an angle in degrees to (-180, 180].
float WrapAngle(float degrees);

glm::quat EulerToQuat(const glm::vec3& degrees);
// Angles wrapped to (-180, 180]; at gimbal lock z is 0.
glm::vec3 QuatToEuler(const glm::quat& q);

glm::quat AngleAxis(float degrees, const glm::vec3& axis);
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);

float MoveTowards(float current, float target, float maxDelta);
float LerpAngle(float a, float b, float t);
float DeltaAngle(float current, float target);
float InverseLerp(float a, float b, float value);
bool Approximately(float a, float b);

// The critically damped spring step from current toward target, with velocity kept between calls:
// the change is capped at maxSpeed per second (none by default), and the result never passes the
// target (it stops there, with velocity 0).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

// Stored counters stop at the int limits instead of wrapping.
constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// Every component finite: input is checked with these before it reaches a solver.
inline bool IsFinite(float v) {
    return std::isfinite(v);
}
inline bool IsFinite(const glm::vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool IsFinite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace engine
