/*
 * Checks a sphere's radius and gives its centre and radius in world space.
 */
#include "engine/render/cloth/cloth_sphere_collider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

void ClothSphereCollider::SetRadius(float radius) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!(radius > 0) || !std::isfinite(radius)) {
        Log::Warning("ClothSphereCollider on '" + object().Name() + "': radius " + std::to_string(radius) +
                     " refused");
        return;
    }
    radius_ = radius;
}

glm::vec3 ClothSphereCollider::WorldCenter() const {
    return transform().TransformPoint(center_);
}

float ClothSphereCollider::WorldRadius() const {
    // Absolute values keep a mirrored object's radius positive: radius 0.5 at scale (1, -3, 2)
    // gives 1.5.
    glm::vec3 s = glm::abs(transform().LossyScale());
    return radius_ * std::max({s.x, s.y, s.z});
}

}  // namespace engine
