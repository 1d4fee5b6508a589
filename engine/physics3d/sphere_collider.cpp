/*
 * Turns a stored radius and the object's scale into a Bullet sphere shape, and passes each
 * accepted radius change on through ShapeChanged.
 */
#include "engine/physics3d/sphere_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/log.h"
#include "engine/physics3d/shape_limits.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    if (!std::isfinite(radius)) {
        Log::Error("SphereCollider radius must be finite; keeping the old radius");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const glm::vec3& scale, bool) const {
    return std::make_unique<btSphereShape>(InnerRadius(scale));
}

// Signs are dropped: radius 0.5 under scale (1, -3, 2) gives 1.5. A zero result becomes
// kMinExtent.
float SphereCollider::InnerRadius(const glm::vec3& scale) const {
    return shape_limits::Extent(radius_ * shape_limits::MaxAbs(scale));
}

}  // namespace engine
