/*
 * Turns circles, polygons and edges, given in the body's space, into fixtures on one body. Shapes
 * too small or not finite are skipped without an error, so a collider may end up with no fixtures.
 * The rest go through Add, which records each fixture in the caller's list.
 */
#include "engine/physics2d/fixture_sink2d.h"

#include <cmath>

#include "engine/physics2d/geometry2d.h"

namespace engine {
namespace {

b2Vec2 ToB2(const glm::vec2& v) {
    return {v.x, v.y};
}

// Box2D also needs every corner to stand out of the line through its neighbours.
bool SolidEnough(std::span<const glm::vec2> hull) {
    if (hull.size() < 3 || !(SignedArea(hull) > kMinShapeExtent * kMinShapeExtent)) return false;
    for (size_t i = 0; i < hull.size(); ++i)
        if (glm::distance(hull[i], hull[(i + 1) % hull.size()]) < kMinShapeExtent) return false;
    return true;
}

}  // namespace

void FixtureSink2D::Circle(const glm::vec2& center, float radius) {
    if (!(radius >= kMinShapeExtent) || !std::isfinite(radius) || !std::isfinite(center.x) ||
        !std::isfinite(center.y))
        return;
    b2CircleShape shape;
    shape.m_p = ToB2(center);
    shape.m_radius = radius;
    Add(shape);
}

void FixtureSink2D::Polygon(std::span<const glm::vec2> points) {
    // The hull makes the corners' winding irrelevant; a mirroring frame reverses it.
    std::vector<glm::vec2> hull = ConvexHull(points, kMinShapeExtent);
    if (!SolidEnough(hull)) return;
    auto addConvex = [&](std::span<const glm::vec2> corners) {
        b2Vec2 vertices[b2_maxPolygonVertices];
        for (size_t i = 0; i < corners.size(); ++i) vertices[i] = ToB2(corners[i]);
        b2PolygonShape shape;
        shape.Set(vertices, static_cast<int32>(corners.size()));
        Add(shape);
    };
    if (hull.size() <= b2_maxPolygonVertices) {
        addConvex(hull);
        return;
    }
    // A fan of pieces that share the first corner, each within Box2D's corner limit.
    for (size_t start = 1; start + 1 < hull.size(); start += b2_maxPolygonVertices - 2) {
        // With a limit of 8, a hull of 10 gives corners 0 to 7, then 0, 7, 8 and 9; the shared
        // corner 7 leaves no gap.
        size_t end = std::min(start + b2_maxPolygonVertices - 2, hull.size() - 1);
        std::vector<glm::vec2> piece{hull[0]};
        piece.insert(piece.end(), hull.begin() + static_cast<long>(start),
                     hull.begin() + static_cast<long>(end) + 1);
        // A sliver is left out alone; the other pieces stay.
        if (SolidEnough(piece)) addConvex(piece);
    }
}

void FixtureSink2D::Edge(const glm::vec2& a, const glm::vec2& b) {
    // The sum is not finite if any coordinate is not, so one test covers all four.
    if (!(glm::distance(a, b) >= kMinShapeExtent) || !std::isfinite(a.x + a.y + b.x + b.y)) return;
    b2EdgeShape shape;
    shape.SetTwoSided(ToB2(a), ToB2(b));
    Add(shape);
}

void FixtureSink2D::Add(const b2Shape& shape) {
    // Works on a copy, so def_ never keeps a pointer to the caller's local shape; Box2D clones the
    // shape itself.
    b2FixtureDef def = def_;
    def.shape = &shape;
    out_.push_back(body_.CreateFixture(&def));
}

}  // namespace engine
