/*
 * Builds a capsule in the body's space from two circles and a rectangle, or from a single circle
 * when no straight part is left.
 */
#include "engine/physics2d/capsule_collider2d.h"

#include <cmath>

#include "engine/physics2d/fixture_sink2d.h"

namespace engine {

void CapsuleCollider2D::SetSize(const glm::vec2& size) {
    if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        Refuse("size must be positive");
        return;
    }
    size_ = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(const Affine2D& frame, FixtureSink2D& sink) const {
    // Scale each side along its own axis, then lay the capsule along the scaled long axis.
    glm::vec2 axisX = frame.linear[0], axisY = frame.linear[1];
    float scaleX = glm::length(axisX), scaleY = glm::length(axisY);
    // The divisions by scale below need lengths well above zero.
    if (scaleX < kMinShapeExtent || scaleY < kMinShapeExtent) return;
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    // The default 0.5 by 1 at scale 1 gives across 0.25, along 0.5 and half 0.25, so the circles
    // sit 0.25 above and below the center.
    float across = (vertical ? size_.x * scaleX : size_.y * scaleY) * 0.5f;  // the radius
    float along = (vertical ? size_.y * scaleY : size_.x * scaleX) * 0.5f;
    glm::vec2 axis = (vertical ? axisY / scaleY : axisX / scaleX);
    glm::vec2 side = (vertical ? axisX / scaleX : axisY / scaleY);
    glm::vec2 center = frame.Apply(Offset());
    float half = along - across;  // half the length of the straight part
    // half is zero or negative when the long side is no longer than the other; one circle then
    // stands for the whole.
    if (half < kMinShapeExtent) {
        sink.Circle(center, across);
        return;
    }
    glm::vec2 top = center + axis * half, bottom = center - axis * half;
    sink.Circle(top, across);
    sink.Circle(bottom, across);
    glm::vec2 middle[4] = {bottom - side * across, bottom + side * across, top + side * across,
                           top - side * across};
    sink.Polygon(middle);
}

}  // namespace engine
