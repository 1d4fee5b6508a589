#pragma once
// Limits that keep degenerate sizes and scales away from Bullet's assertions.

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace engine::shape_limits {

// Smallest extent a shape gets on any axis, so near-zero scale never makes an empty or inverted shape.
inline constexpr float kMinExtent = 1e-4f;
// Bullet's default collision margin; small shapes get a proportionally smaller one.
inline constexpr float kDefaultMargin = 0.04f;

inline float Extent(float value) {
    return std::isfinite(value) ? std::max(std::fabs(value), kMinExtent) : kMinExtent;
}
inline glm::vec3 Extents(const glm::vec3& v) {
    return {Extent(v.x), Extent(v.y), Extent(v.z)};
}
inline float MaxAbs(const glm::vec3& v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}
inline float MarginFor(float smallestHalfExtent) {
    return std::min(kDefaultMargin, smallestHalfExtent * 0.2f);
}

}  // namespace engine::shape_limits
