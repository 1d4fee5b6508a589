#pragma once
// A simple polygon (one outline, either winding). Convex outlines of up to eight points become one
// shape; others are cut into triangles.

#include <vector>

#include <glm/glm.hpp>

#include "engine/physics2d/collider2d.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& Points() const { return points_; }
    // Needs three finite points; otherwise the previous outline stays (with an error).
    void SetPoints(std::vector<glm::vec2> points);

protected:
    void BuildShapes(const Affine2D& frame, FixtureSink2D& sink) const override;

private:
    std::vector<glm::vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
