/*
 * Angle, rotation and easing helpers on top of glm. Angles are in degrees at the interface and
 * become radians only around the trigonometric calls. WrapAngle underlies the angle differences
 * and the Euler output, and AngleAxis builds the Euler rotations.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The result lies above -180 and up to 180. fmod keeps the sign of its input, hence a correction
// on each side: 270 becomes -90, and -180 becomes 180.
float WrapAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a <= -180.0f) a += 360.0f;
    if (a > 180.0f) a -= 360.0f;
    return a;
}

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

// The rightmost factor acts first, so a vector is turned about z, then x, then y. QuatToEuler
// relies on this order.
glm::quat EulerToQuat(const glm::vec3& e) {
    return AngleAxis(e.y, {0, 1, 0}) * AngleAxis(e.x, {1, 0, 0}) * AngleAxis(e.z, {0, 0, 1});
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int r, int c) { return m[c][r]; };
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Near x = 90 or -90 degrees, y and z turn about the same axis and cannot be told apart,
        // so z is set to 0 and y carries the whole turn.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    return {WrapAngle(x * kRad2Deg), WrapAngle(y * kRad2Deg), WrapAngle(z * kRad2Deg)};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    // A forward vector of almost no length has no direction to normalise, so the result is the
    // identity.
    if (glm::length(forward) < 1e-6f) return glm::quat(1, 0, 0, 0);
    glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f)
        r = glm::cross(glm::vec3(0, 0, 1) == f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1), f);
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(basis));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot: from 0 to 10 in steps of 3 the values are 3,
    // 6, 9, 10.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float DeltaAngle(float current, float target) {
    return WrapAngle(target - current);
}

// Takes the shorter way round and does not wrap the result: 350 to 10 at t = 0.5 gives 360.
float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * std::clamp(t, 0.0f, 1.0f);
}

// Also works when a is above b: for a = 10, b = 0, value 7.5 gives 0.25. Equal ends return 0
// instead of dividing by zero.
float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return std::clamp((value - a) / (b - a), 0.0f, 1.0f);
}

// The tolerance grows with the larger magnitude, about 0.001 at 1000, and never falls below 1e-6,
// so values near zero can still match.
bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}

}  // namespace engine

namespace engine {

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 a = glm::normalize(from), b = glm::normalize(to);
    float d = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    if (d > 0.999999f) return glm::quat(1, 0, 0, 0);
    glm::vec3 axis = glm::cross(a, b);
    if (glm::length(axis) < 1e-6f) {
        // Opposite vectors have a zero cross product, and any perpendicular axis will do for the
        // half turn. X is tried first, then Y if a lies along X.
        axis = glm::cross(a, glm::vec3(1, 0, 0));
        if (glm::length(axis) < 1e-6f) axis = glm::cross(a, glm::vec3(0, 1, 0));
    }
    return glm::angleAxis(std::acos(d), glm::normalize(axis));
}

// A damped spring step. The caller keeps velocity between calls, since it is both read and updated
// here.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling exp: x = 1 gives about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance the spring sees is what limits its speed to about maxSpeed.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float reachable = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = reachable + (change + temp) * decay;
    // A step that passes the target ends on it, and clearing the velocity keeps the next call from
    // carrying on beyond.
    if ((target > current && output > target) || (target < current && output < target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace engine
