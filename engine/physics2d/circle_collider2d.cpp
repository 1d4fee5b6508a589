/*
 * Keeps a radius and builds one circle from it.
 */
#include "engine/physics2d/circle_collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/fixture_sink2d.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    if (!(radius > 0) || !std::isfinite(radius)) {
        Refuse("radius must be positive");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const Affine2D& frame, FixtureSink2D& sink) const {
    // Box2D has no ellipse: radius 0.5 under scale (2, 3) becomes 1.5, while the center still
    // follows the full frame.
    float scale = std::max(glm::length(frame.linear[0]), glm::length(frame.linear[1]));
    sink.Circle(frame.Apply(Offset()), radius_ * scale);
}

}  // namespace engine
