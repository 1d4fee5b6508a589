#pragma once
// A 2D polygon value in its own plane, with what the touch zones and the transformed polygon need:
// convex containment with a tolerance, separating-axis collision with a velocity, push vectors,
// distances and ray casts against the edges.
//
// Vertex order: clockwise with y up, like the unit square (-0.5, -0.5), (-0.5, 0.5), (0.5, 0.5),
// (0.5, -0.5); containment, distances and the inward normals of the casts rely on it. An edge whose
// two ends coincide is skipped by the containment and collision tests (it has no direction). Rays
// are 3D; only their x and y are read.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/ray.h"

namespace ButtonKit {

enum class EPolygonPrimitive { Square = 0 };

struct PolygonCollisionResult {
    // A moving by the velocity meets B.
    bool WillIntersect = false;
    // A meets B where it stands.
    bool Intersect = false;
    // Pushes A away from B along the axis of least overlap; zero unless WillIntersect.
    glm::vec2 MinimumTranslationVector{0.0f};
};

class Polygon2D {
public:
    Polygon2D() = default;
    explicit Polygon2D(EPolygonPrimitive primitive) { MakeInto(primitive); }

    void MakeInto(EPolygonPrimitive primitive);
    void MakeIntoASquare();
    void Clear() { vertices.clear(); }
    void AddVertex(const glm::vec2& point) { vertices.push_back(point); }
    const std::vector<glm::vec2>& Vertices() const { return vertices; }
    int VertexCount() const { return static_cast<int>(vertices.size()); }

    // Componentwise bounds of the vertices; (0, 0) for an empty polygon.
    glm::vec2 ComputeMin() const;
    glm::vec2 ComputeMax() const;
    float ComputeWidth() const { return ComputeMax().x - ComputeMin().x; }
    float ComputeHeight() const { return ComputeMax().y - ComputeMin().y; }
    glm::vec2 ComputeSize() const { return ComputeMax() - ComputeMin(); }

    // Inside every edge's half space, or within the tolerance of it. With tolerance 0 a point on an
    // edge is outside. An empty polygon contains every point.
    bool ContainsAsConvex(const glm::vec2& point, float tolerance) const;

    bool Overlaps(const std::vector<glm::vec2>& other) const;
    // A moves by the velocity, B stands. An empty polygon meets nothing: both flags false.
    static PolygonCollisionResult PolygonCollision(const std::vector<glm::vec2>& polygonA,
                                                   const std::vector<glm::vec2>& polygonB,
                                                   const glm::vec2& velocity);

    // Pushes that bring vertices inside bounds: per axis the push of largest magnitude.
    glm::vec2 ComputePushVectorToKeepInsideBounds(const std::vector<glm::vec2>& points) const;
    glm::vec2 ComputePushVectorToKeepInsideBounds(const std::vector<glm::vec2>& points,
                                                  float skinThickness) const;
    static glm::vec2 ComputePushVectorToKeepInsideBounds(const std::vector<glm::vec2>& points,
                                                         const glm::vec2& min, const glm::vec2& max);
    // The bounds grow by the skin (min - s, max + s), each axis put back in order.
    static glm::vec2 ComputePushVectorToKeepInsideBounds(const std::vector<glm::vec2>& points,
                                                         const glm::vec2& min, const glm::vec2& max,
                                                         float skinThickness);
    static glm::vec2 ComputePushVectorToKeepInsideBounds(const glm::vec2& vertex, const glm::vec2& min,
                                                         const glm::vec2& max);
    // The push along a unit direction that brings every vertex inside the polygon.
    glm::vec2 ComputePushVectorAlongDirectionToGetInsidePolygon(const glm::vec2& direction,
                                                                const std::vector<glm::vec2>& points) const;
    // 0 for a vertex inside; otherwise the distance along the direction to the polygon, or 0 when the
    // cast from the vertex misses it.
    float ComputePushDistanceAlongADirectionToGetInsidePolygon(const glm::vec2& direction,
                                                               const glm::vec2& vertex) const;

    static float DistancePointToSegment(const glm::vec2& begin, const glm::vec2& end, const glm::vec2& point);
    static float DistancePointToSegment(const glm::vec2& begin, const glm::vec2& end, const glm::vec2& point,
                                        glm::vec2& vector);
    // From the point to the closest point of the segment.
    static glm::vec2 DistanceVectorPointToSegment(const glm::vec2& begin, const glm::vec2& end,
                                                  const glm::vec2& point);
    // The shortest vector to an edge the point lies outside of; 0 and a zero vector inside.
    static float DistancePointToConvexBounds(const glm::vec2& point, const std::vector<glm::vec2>& points,
                                             glm::vec2& vector);
    float DistancePointToPolygon(const glm::vec2& point) const;
    float DistancePointToPolygon(const glm::vec2& point, glm::vec2& vector) const;

    // True when the ray starts outside and passes through: an even number of edge crossings, not 0.
    // The nearest crossing within tMax gives t, the point and the edge's inward normal.
    bool Raycast(const engine::Ray& ray, float& t, glm::vec2& point, glm::vec2& normal, float tMax) const;
    bool Raycast(const engine::Ray& ray, float& t, float tMax) const;
    bool Raycast(const engine::Ray& ray, glm::vec2& point, float tMax) const;
    // The first edge met ahead of the origin (t > 0) within tMax, from inside or outside.
    bool RaycastPerimeter(const engine::Ray& ray, float& t, glm::vec2& point, glm::vec2& normal,
                          float tMax) const;
    bool RaycastPerimeter(const engine::Ray& ray, float& t, float tMax) const;
    bool RaycastPerimeter(const engine::Ray& ray, glm::vec2& point, float tMax) const;
    // A ray parallel to the segment misses it (t is then the largest float).
    static bool RayIntersectsSegment(const engine::Ray& ray, const glm::vec2& pt0, const glm::vec2& pt1,
                                     float& t, float tMax);

    // Left of the segment from begin to end (y up), or within the tolerance of it.
    static bool IsInHalfSpace(const glm::vec2& segmentBegin, const glm::vec2& segmentEnd, const glm::vec2& point,
                              float tolerance);
    static void ProjectPolygon(const glm::vec2& axis, const std::vector<glm::vec2>& points, float& min,
                               float& max);
    // Negative when the intervals overlap.
    static float IntervalDistance(float minA, float maxA, float minB, float maxB);
    // The mean of the vertices, z = 0; zero for none.
    static glm::vec3 ComputeCenter(const std::vector<glm::vec2>& points);
    static glm::vec2 RightPerp(const glm::vec2& v) { return {-v.y, v.x}; }
    static glm::vec2 LeftPerp(const glm::vec2& v) { return {v.y, -v.x}; }

    std::vector<glm::vec2> vertices;

private:
    bool CastEdges(const engine::Ray& ray, float& t, glm::vec2& point, glm::vec2& normal, float tMax,
                   bool perimeter) const;
};

}  // namespace ButtonKit
