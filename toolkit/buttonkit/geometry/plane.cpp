/*
 * Builds unit-normal planes and solves where a ray meets them.
 */
#include "toolkit/buttonkit/geometry/plane.h"

#include "engine/core/math.h"

namespace ButtonKit {

Plane Plane::Through(const glm::vec3& point, const glm::vec3& normal) {
    const glm::vec3 n = glm::normalize(normal);
    return {n, -glm::dot(n, point)};
}

bool Plane::Raycast(const engine::Ray& ray, float& enter) const {
    const float along = glm::dot(ray.direction, normal);
    if (engine::Approximately(along, 0.0f)) {
        enter = 0;
        return false;
    }
    // For the default plane, origin (0, 0, -5) and direction +z give (-5 - 0) / -1 = 5.
    enter = (-glm::dot(ray.origin, normal) - distance) / along;
    return enter > 0;
}

}  // namespace ButtonKit
