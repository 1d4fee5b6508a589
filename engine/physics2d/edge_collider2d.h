#pragma once
// An open line through a point list, solid from both sides. Consecutive points that the scale brings
// closer than Box2D's smallest length are dropped before Box2D sees them.

#include <vector>

#include <glm/glm.hpp>

#include "engine/physics2d/collider2d.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& Points() const { return points_; }
    // Needs two finite points; otherwise the previous line stays (with an error).
    void SetPoints(std::vector<glm::vec2> points);

protected:
    void BuildShapes(const Affine2D& frame, FixtureSink2D& sink) const override;

private:
    std::vector<glm::vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
