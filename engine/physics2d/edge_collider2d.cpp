/*
 * Keeps a list of points and joins each placed point to the next with an edge.
 */
#include "engine/physics2d/edge_collider2d.h"

#include "engine/physics2d/fixture_sink2d.h"
#include "engine/physics2d/geometry2d.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points) {
    if (points.size() < 2 || !AllFinite(points)) {
        Refuse("an edge needs at least two finite points");
        return;
    }
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(const Affine2D& frame, FixtureSink2D& sink) const {
    std::vector<glm::vec2> line = PlacedPoints(points_, frame);
    // Three points give two edges; adding to i rather than subtracting from size() keeps an empty
    // list from wrapping around.
    for (size_t i = 0; i + 1 < line.size(); ++i) sink.Edge(line[i], line[i + 1]);
}

}  // namespace engine
