/*
 * Stores a polygon outline and cuts it into pieces for the fixture sink: whole if convex,
 * otherwise as triangles, with the whole outline as a fallback.
 */
#include "engine/physics2d/polygon_collider2d.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics2d/fixture_sink2d.h"
#include "engine/physics2d/geometry2d.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
    if (points.size() < 3 || !AllFinite(points)) {
        Refuse("a polygon needs at least three finite points");
        return;
    }
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const Affine2D& frame, FixtureSink2D& sink) const {
    std::vector<glm::vec2> outline = PlacedPoints(points_, frame);
    // Drops a closing point that repeats the first: (0,0), (1,0), (1,1), (0,0) becomes a triangle.
    // What ends up with fewer than three points makes no shape.
    while (outline.size() > 1 && glm::distance(outline.front(), outline.back()) < kMinShapeExtent)
        outline.pop_back();
    if (outline.size() < 3) return;
    // Either winding is accepted, and mirroring flips it: work counter-clockwise.
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    if (IsConvex(outline)) {
        sink.Polygon(outline);
        return;
    }
    std::vector<glm::vec2> triangles = IsSimple(outline) ? Triangulate(outline) : std::vector<glm::vec2>{};
    if (triangles.empty()) {
        Log::Warning("PolygonCollider2D on " + object().Path() +
                     ": the outline crosses itself; its hull is used");
        sink.Polygon(outline);
        return;
    }
    // Three consecutive points form one triangle, so six points give two polygons.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) sink.Polygon(std::span(triangles).subspan(i, 3));
}

}  // namespace engine
