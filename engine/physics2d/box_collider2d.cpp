/*
 * Keeps a box's size and, when shapes are built, hands its four corners to the sink, already
 * placed by the frame.
 */
#include "engine/physics2d/box_collider2d.h"

#include <cmath>

#include "engine/physics2d/fixture_sink2d.h"

namespace engine {

void BoxCollider2D::SetSize(const glm::vec2& size) {
    // A zero, negative, infinite or NaN side leaves the old size and the fixtures as they were.
    if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        Refuse("size must be positive");
        return;
    }
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(const Affine2D& frame, FixtureSink2D& sink) const {
    glm::vec2 h = size_ * 0.5f;
    glm::vec2 o = Offset();
    glm::vec2 corners[4] = {frame.Apply(o + glm::vec2(-h.x, -h.y)), frame.Apply(o + glm::vec2(h.x, -h.y)),
                            frame.Apply(o + glm::vec2(h.x, h.y)), frame.Apply(o + glm::vec2(-h.x, h.y))};
    sink.Polygon(corners);
}

}  // namespace engine
