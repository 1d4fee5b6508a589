/*
 * Turns a stored full size into a Bullet box, passing the scaled half extents through shape_limits
 * in both BuildShape and InnerRadius so the two agree on dimensions.
 */
#include "engine/physics3d/box_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/log.h"
#include "engine/physics3d/bullet_convert.h"
#include "engine/physics3d/shape_limits.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || !std::isfinite(size.z)) {
        Log::Error("BoxCollider size must be finite; keeping the old size");
        return;
    }
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const glm::vec3& scale, bool) const {
    glm::vec3 half = shape_limits::Extents(size_ * scale * 0.5f);
    auto box = std::make_unique<btBoxShape>(bullet::ToBt(half));
    // The margin follows the thinnest half extent, so a flat box does not get one sized for its
    // longer sides.
    box->setMargin(shape_limits::MarginFor(std::min({half.x, half.y, half.z})));
    return box;
}

float BoxCollider::InnerRadius(const glm::vec3& scale) const {
    glm::vec3 half = shape_limits::Extents(size_ * scale * 0.5f);
    // The largest centred sphere touches the nearest faces: half extents (1, 2, 3) give 1.
    return std::min({half.x, half.y, half.z});
}

}  // namespace engine
