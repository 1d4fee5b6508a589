/*
 * Builds Bullet capsules from a radius, a full height and an axis. Setters refuse values that are
 * not finite and then report a shape change, while ScaledRadius and ScaledHeight supply the
 * dimensions for building.
 */
#include "engine/physics3d/capsule_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/log.h"
#include "engine/physics3d/shape_limits.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    if (!std::isfinite(radius)) {
        Log::Error("CapsuleCollider radius must be finite; keeping the old radius");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!std::isfinite(height)) {
        Log::Error("CapsuleCollider height must be finite; keeping the old height");
        return;
    }
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetAxis(CapsuleAxis axis) {
    axis_ = axis;
    ShapeChanged();
}

// The larger of the two cross-axis scales wins, keeping the section round. For axis Y, scale (2,
// 1, -3) and radius 0.5, the indices are 2 and 0, giving 0.5 * 3 = 1.5 before limits.
float CapsuleCollider::ScaledRadius(const glm::vec3& scale) const {
    int a = static_cast<int>(axis_);
    float across = std::max(std::fabs(scale[(a + 1) % 3]), std::fabs(scale[(a + 2) % 3]));
    return shape_limits::Extent(radius_ * across);
}

float CapsuleCollider::ScaledHeight(const glm::vec3& scale) const {
    // A capsule shorter than its two caps is a sphere.
    return std::max(shape_limits::Extent(height_ * scale[static_cast<int>(axis_)]), 2 * ScaledRadius(scale));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const glm::vec3& scale, bool) const {
    float r = ScaledRadius(scale);
    // Bullet wants the length between cap centres: height 2 and radius 0.5 give 1. ScaledHeight is
    // at least two radii, so this cannot go negative.
    float cylinder = ScaledHeight(scale) - 2 * r;
    switch (axis_) {
        case CapsuleAxis::X:
            return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case CapsuleAxis::Z:
            return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

float CapsuleCollider::InnerRadius(const glm::vec3& scale) const {
    return ScaledRadius(scale);
}

}  // namespace engine
