#include "engine/physics2d/edge_collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/fixture_sink2d.h"
#include "engine/physics2d/geometry2d.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points) {
    bool finite = std::all_of(points.begin(), points.end(),
                              [](const glm::vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
    if (points.size() < 2 || !finite) {
        Refuse("an edge needs at least two finite points");
        return;
    }
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(const Affine2D& frame, FixtureSink2D& sink) const {
    std::vector<glm::vec2> line;
    line.reserve(points_.size());
    for (const glm::vec2& p : points_) line.push_back(frame.Apply(p + Offset()));
    line = DropNearDuplicates(line, kMinShapeExtent);
    for (size_t i = 0; i + 1 < line.size(); ++i) sink.Edge(line[i], line[i + 1]);
}

}  // namespace engine
