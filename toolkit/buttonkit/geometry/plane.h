#pragma once
// A plane in world space, and the standard ray-plane intersection the flat shapes use.

#include <glm/glm.hpp>

#include "engine/render/ray.h"

namespace ButtonKit {

struct Plane {
    glm::vec3 normal{0.0f, 0.0f, -1.0f};  // unit length
    float distance = 0;                   // dot(normal, point) + distance is 0 on the plane

    // The world XY plane through the origin, facing -z.
    static Plane WorldXY() { return {}; }
    static Plane Through(const glm::vec3& point, const glm::vec3& normal);

    // False when the ray runs along the plane (distance 0) or meets it at or behind its origin
    // (distance left as found, not positive).
    bool Raycast(const engine::Ray& ray, float& distance) const;
};

}  // namespace ButtonKit
