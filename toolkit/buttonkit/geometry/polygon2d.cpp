/*
 * Answers geometric questions about a 2D polygon by walking its edges, the last vertex joining
 * back to the first. Containment and distance rest on the same side test, IsInHalfSpace, with the
 * edges walked backwards to find the inside and forwards to find the outside. Collision projects
 * both polygons on the perpendicular of each usable edge and looks for a gap. Both families of ray
 * casts end in CastEdges, which keeps the nearest crossing and, outside perimeter mode, also
 * judges the parity of the crossings. Bounds are worked out from the vertices on every call, so
 * there is nothing to refresh after a vertex changes.
 */
#include "toolkit/buttonkit/geometry/polygon2d.h"

#include <cmath>
#include <limits>

namespace ButtonKit {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kLargest = std::numeric_limits<float>::max();

// Exact comparison: ends that differ at all still make an edge with a direction.
bool Degenerate(const glm::vec2& begin, const glm::vec2& end) {
    return begin == end;
}

}  // namespace

void Polygon2D::MakeInto(EPolygonPrimitive primitive) {
    switch (primitive) {
        case EPolygonPrimitive::Square:
            MakeIntoASquare();
            break;
    }
}

void Polygon2D::MakeIntoASquare() {
    vertices = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
}

glm::vec2 Polygon2D::ComputeMin() const {
    if (vertices.empty()) return glm::vec2(0.0f);
    // Starts from a real vertex, not from zero, so that a polygon away from the origin does not
    // get bounds stretched to include it.
    glm::vec2 min = vertices.front();
    for (const glm::vec2& v : vertices) min = glm::min(min, v);
    return min;
}

glm::vec2 Polygon2D::ComputeMax() const {
    if (vertices.empty()) return glm::vec2(0.0f);
    glm::vec2 max = vertices.front();
    for (const glm::vec2& v : vertices) max = glm::max(max, v);
    return max;
}

bool Polygon2D::ContainsAsConvex(const glm::vec2& point, float tolerance) const {
    const size_t n = vertices.size();
    // The edges taken backwards: for a clockwise polygon the inside is on their left.
    for (size_t i = 1; i <= n; ++i) {
        // On the unit square, i = 1 gives the edge (-0.5, 0.5) to (-0.5, -0.5). The centre lies on
        // its left, with a cross product of 0.5, so it passes.
        const glm::vec2& begin = vertices[i % n];
        const glm::vec2& end = vertices[i - 1];
        if (Degenerate(begin, end)) continue;
        if (!IsInHalfSpace(begin, end, point, tolerance)) return false;
    }
    return true;
}

bool Polygon2D::Overlaps(const std::vector<glm::vec2>& other) const {
    // With no velocity the swept test equals the standing one, so either flag would do.
    return PolygonCollision(vertices, other, glm::vec2(0.0f)).Intersect;
}

PolygonCollisionResult Polygon2D::PolygonCollision(const std::vector<glm::vec2>& polygonA,
                                                   const std::vector<glm::vec2>& polygonB,
                                                   const glm::vec2& velocity) {
    const PolygonCollisionResult none;
    if (polygonA.empty() || polygonB.empty()) return none;

    PolygonCollisionResult result;
    result.Intersect = true;
    result.WillIntersect = true;
    float smallest = kInfinity;
    glm::vec2 kept(0.0f);
    // The centres only serve to choose which way along an axis the push points.
    const glm::vec2 centreA(ComputeCenter(polygonA));
    const glm::vec2 centreB(ComputeCenter(polygonB));

    // Axes from both polygons are needed: two separate convex polygons may have a gap that shows
    // only along a perpendicular of the second one's edges.
    for (const std::vector<glm::vec2>* polygon : {&polygonA, &polygonB}) {
        const size_t n = polygon->size();
        for (size_t k = 1; k <= n; ++k) {
            const glm::vec2& from = (*polygon)[k - 1];
            const glm::vec2& to = (*polygon)[k % n];
            if (Degenerate(from, to)) continue;
            const glm::vec2 edge = to - from;
            // Unit length makes the overlaps of different axes comparable and lets the smallest be
            // used directly as a push length.
            const glm::vec2 axis = glm::normalize(glm::vec2(-edge.y, edge.x));

            float minA, maxA, minB, maxB;
            ProjectPolygon(axis, polygonA, minA, maxA);
            ProjectPolygon(axis, polygonB, minB, maxB);
            // Strictly greater, so intervals that merely touch (distance 0) still count as
            // meeting.
            if (IntervalDistance(minA, maxA, minB, maxB) > 0) result.Intersect = false;

            // Stretches A's interval over the path it sweeps. With A at [0, 1], B at [3, 4] and v
            // = 2.5, A becomes [0, 3.5]: the gap of 2 turns into -0.5, so they do not meet now but
            // will.
            const float v = glm::dot(axis, velocity);
            if (v < 0)
                minA += v;
            else
                maxA += v;
            float distance = IntervalDistance(minA, maxA, minB, maxB);
            if (distance > 0) result.WillIntersect = false;
            // The flags may fall on different axes, but neither can rise again, so the search
            // stops once both are down.
            if (!result.Intersect && !result.WillIntersect) return none;

            // The kept value is used only if WillIntersect holds at the end. Every distance was
            // then 0 or less, so the absolute value is the depth of the overlap.
            distance = std::abs(distance);
            if (distance < smallest) {
                smallest = distance;
                // Turns the axis to point from B towards A. For unit squares with A's centre 0.75
                // to the right of B's, the overlap is 0.25 on x and 1 on y, and the push is (0.25,
                // 0).
                kept = glm::dot(centreA - centreB, axis) < 0 ? -axis : axis;
            }
        }
    }
    // Polygons whose every edge is degenerate give no axis to separate them on.
    if (smallest == kInfinity) return none;
    if (result.WillIntersect) result.MinimumTranslationVector = kept * smallest;
    return result;
}

glm::vec2 Polygon2D::ComputePushVectorToKeepInsideBounds(const std::vector<glm::vec2>& points) const {
    return ComputePushVectorToKeepInsideBounds(points, ComputeMin(), ComputeMax());
}

glm::vec2 Polygon2D::ComputePushVectorToKeepInsideBounds(const std::vector<glm::vec2>& points,
                                                         float skinThickness) const {
    return ComputePushVectorToKeepInsideBounds(points, ComputeMin(), ComputeMax(), skinThickness);
}

glm::vec2 Polygon2D::ComputePushVectorToKeepInsideBounds(const std::vector<glm::vec2>& points,
                                                         const glm::vec2& min, const glm::vec2& max) {
    glm::vec2 push(0.0f);
    for (const glm::vec2& p : points) {
        const glm::vec2 one = ComputePushVectorToKeepInsideBounds(p, min, max);
        // Compared by magnitude but stored with its sign: pushes of 0.2 and -0.5 on one axis give
        // -0.5. The two axes may take their push from different points.
        for (int axis = 0; axis < 2; ++axis)
            if (std::abs(one[axis]) > std::abs(push[axis])) push[axis] = one[axis];
    }
    return push;
}

glm::vec2 Polygon2D::ComputePushVectorToKeepInsideBounds(const std::vector<glm::vec2>& points,
                                                         const glm::vec2& min, const glm::vec2& max,
                                                         float skinThickness) {
    const glm::vec2 grownMin = min - skinThickness;
    const glm::vec2 grownMax = max + skinThickness;
    // A negative skin shrinks the bounds and can make them cross. Bounds 0 to 1 with a skin of
    // -0.75 give 0.75 and 0.25, which are swapped back to 0.25 and 0.75.
    return ComputePushVectorToKeepInsideBounds(points, glm::min(grownMin, grownMax), glm::max(grownMin, grownMax));
}

glm::vec2 Polygon2D::ComputePushVectorToKeepInsideBounds(const glm::vec2& vertex, const glm::vec2& min,
                                                         const glm::vec2& max) {
    glm::vec2 push(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // The sign leads back inside: with bounds 0 to 1, a vertex at 1.5 gets -0.5 and one at
        // -0.2 gets 0.2.
        if (vertex[axis] < min[axis])
            push[axis] = min[axis] - vertex[axis];
        else if (vertex[axis] > max[axis])
            push[axis] = max[axis] - vertex[axis];
    }
    return push;
}

glm::vec2 Polygon2D::ComputePushVectorAlongDirectionToGetInsidePolygon(const glm::vec2& direction,
                                                                       const std::vector<glm::vec2>& points) const {
    float push = 0;
    for (const glm::vec2& p : points) {
        const float one = ComputePushDistanceAlongADirectionToGetInsidePolygon(direction, p);
        if (std::abs(one) > std::abs(push)) push = one;
    }
    // The distances were measured along the normalized direction, so this product is the right
    // length only for a unit direction.
    return direction * push;
}

float Polygon2D::ComputePushDistanceAlongADirectionToGetInsidePolygon(const glm::vec2& direction,
                                                                      const glm::vec2& vertex) const {
    if (ContainsAsConvex(vertex, 0)) return 0;
    // A zero vector cannot be normalized, so it must be turned away before the ray is built.
    if (direction == glm::vec2(0.0f)) return 0;
    const engine::Ray ray{glm::vec3(vertex, 0.0f), glm::normalize(glm::vec3(direction, 0.0f))};
    float t;
    // After a miss t may hold the largest float or the hit of a rejected cast, so it must not be
    // returned.
    return Raycast(ray, t, kInfinity) ? t : 0;
}

float Polygon2D::DistancePointToSegment(const glm::vec2& begin, const glm::vec2& end, const glm::vec2& point) {
    return glm::length(DistanceVectorPointToSegment(begin, end, point));
}

float Polygon2D::DistancePointToSegment(const glm::vec2& begin, const glm::vec2& end, const glm::vec2& point,
                                        glm::vec2& vector) {
    vector = DistanceVectorPointToSegment(begin, end, point);
    return glm::length(vector);
}

glm::vec2 Polygon2D::DistanceVectorPointToSegment(const glm::vec2& begin, const glm::vec2& end,
                                                  const glm::vec2& point) {
    const glm::vec2 segment = end - begin;
    const float lengthSquared = glm::dot(segment, segment);
    // Stays at begin when the point projects before the segment, and when both ends coincide,
    // which also avoids dividing by zero. From (0, 0) to (4, 0) with the point (1, 2), the ratio
    // is 4 / 16 = 0.25, the closest point (1, 0) and the result (0, -2).
    glm::vec2 closest = begin;
    if (lengthSquared > 0) {
        const float ratio = glm::dot(point - begin, segment) / lengthSquared;
        if (ratio > 1)
            closest = end;
        else if (ratio >= 0)
            closest = begin + ratio * segment;
    }
    return closest - point;
}

float Polygon2D::DistancePointToConvexBounds(const glm::vec2& point, const std::vector<glm::vec2>& points,
                                             glm::vec2& vector) {
    const size_t n = points.size();
    // A separate flag is needed because shortest starts at 0, the answer for a point inside, and
    // no length could be less than that. Edges with coinciding ends give a zero cross product and
    // so are passed over.
    bool found = false;
    float shortest = 0;
    vector = glm::vec2(0.0f);
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2& begin = points[i];
        const glm::vec2& end = points[(i + 1) % n];
        // Clockwise, the half space on an edge's left is outside the polygon.
        if (!IsInHalfSpace(begin, end, point, 0)) continue;
        const glm::vec2 toEdge = DistanceVectorPointToSegment(begin, end, point);
        const float length = glm::length(toEdge);
        if (!found || length < shortest) {
            found = true;
            shortest = length;
            vector = toEdge;
        }
    }
    return shortest;
}

float Polygon2D::DistancePointToPolygon(const glm::vec2& point) const {
    glm::vec2 vector;
    return DistancePointToConvexBounds(point, vertices, vector);
}

float Polygon2D::DistancePointToPolygon(const glm::vec2& point, glm::vec2& vector) const {
    return DistancePointToConvexBounds(point, vertices, vector);
}

bool Polygon2D::Raycast(const engine::Ray& ray, float& t, glm::vec2& point, glm::vec2& normal,
                        float tMax) const {
    return CastEdges(ray, t, point, normal, tMax, false);
}

bool Polygon2D::Raycast(const engine::Ray& ray, float& t, float tMax) const {
    glm::vec2 point, normal;
    return Raycast(ray, t, point, normal, tMax);
}

bool Polygon2D::Raycast(const engine::Ray& ray, glm::vec2& point, float tMax) const {
    float t;
    glm::vec2 normal;
    return Raycast(ray, t, point, normal, tMax);
}

bool Polygon2D::RaycastPerimeter(const engine::Ray& ray, float& t, glm::vec2& point, glm::vec2& normal,
                                 float tMax) const {
    return CastEdges(ray, t, point, normal, tMax, true);
}

bool Polygon2D::RaycastPerimeter(const engine::Ray& ray, float& t, float tMax) const {
    glm::vec2 point, normal;
    return RaycastPerimeter(ray, t, point, normal, tMax);
}

bool Polygon2D::RaycastPerimeter(const engine::Ray& ray, glm::vec2& point, float tMax) const {
    float t;
    glm::vec2 normal;
    return RaycastPerimeter(ray, t, point, normal, tMax);
}

bool Polygon2D::CastEdges(const engine::Ray& ray, float& t, glm::vec2& point, glm::vec2& normal, float tMax,
                          bool perimeter) const {
    const glm::vec2 origin(ray.origin);
    const glm::vec2 direction(ray.direction);
    // These values are what the caller sees after a cast that kept no crossing.
    t = kLargest;
    point = origin;
    normal = direction;
    // Parity tells outside from inside. On the unit square a ray from (-2, 0) along +x crosses at
    // t = 1.5 and 2.5, an even count, and hits at 1.5. From (0, 0) it crosses once, so the plain
    // cast reports no hit while the perimeter cast does.
    int crossings = 0;
    bool kept = false;
    const size_t n = vertices.size();
    for (size_t i = 0; i < n; ++i) {
        // The first edge is the closing one, from the last vertex to vertex 0.
        const glm::vec2& from = vertices[i == 0 ? n - 1 : i - 1];
        const glm::vec2& to = vertices[i];
        float hit;
        if (!RayIntersectsSegment(ray, from, to, hit, kInfinity)) continue;
        // Drops a crossing at t = 0, so a perimeter ray that starts on an edge reports the next
        // edge it meets.
        if (perimeter && !(hit > 0)) continue;
        ++crossings;
        if (hit <= tMax && hit < t) {
            t = hit;
            point = origin + hit * direction;
            // Taken from to back to from, so the perpendicular points inwards: the unit square's
            // left edge gives (0, -1) and the normal (1, 0).
            const glm::vec2 edge = from - to;
            normal = glm::normalize(glm::vec2(-edge.y, edge.x));  // inwards for a clockwise polygon
            kept = true;
        }
    }
    if (perimeter) return kept;
    // Crossings beyond tMax still decide whether the ray starts outside, but a cast that kept no
    // crossing within reach hit nothing.
    return kept && crossings % 2 == 0;
}

bool Polygon2D::RayIntersectsSegment(const engine::Ray& ray, const glm::vec2& pt0, const glm::vec2& pt1,
                                     float& t, float tMax) {
    const glm::vec2 origin(ray.origin);
    const glm::vec2 direction(ray.direction);
    const glm::vec2 segment = pt1 - pt0;
    const glm::vec2 n(-segment.y, segment.x);
    const float den = glm::dot(direction, n);
    constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    // The bound is the smallest positive float, so in effect only a zero denominator counts as
    // parallel. A segment with coinciding ends also lands here and is never crossed.
    if (-kEpsilon <= den && den <= kEpsilon) {
        t = kLargest;
        return false;
    }
    const glm::vec2 d = pt0 - origin;
    // Solves origin + t * direction = pt0 + u * segment. From (-2, 0) along (1, 0) to the segment
    // (-0.5, -0.5), (-0.5, 0.5), den is -1, t = -1.5 / -1 = 1.5 and u = -0.5 / -1 = 0.5, its
    // middle. Because t is in lengths of the x and y direction, it is a distance only if that part
    // is unit length.
    t = glm::dot(n, d) / den;
    const float u = glm::dot(glm::vec2(-direction.y, direction.x), d) / den;
    return 0 <= t && t <= tMax && 0 <= u && u <= 1;
}

bool Polygon2D::IsInHalfSpace(const glm::vec2& segmentBegin, const glm::vec2& segmentEnd, const glm::vec2& point,
                              float tolerance) {
    const glm::vec2 e = segmentEnd - segmentBegin;
    const glm::vec2 d = point - segmentBegin;
    // The cross product is positive on the left and 0 on the line itself, so points on the line
    // need a tolerance to pass.
    if (e.x * d.y - e.y * d.x > 0) return true;
    // Measured to the segment, not to its endless line, so a point past an end must be near that
    // end.
    if (tolerance > 0) return glm::length(DistanceVectorPointToSegment(segmentBegin, segmentEnd, point)) <= tolerance;
    return false;
}

void Polygon2D::ProjectPolygon(const glm::vec2& axis, const std::vector<glm::vec2>& points, float& min,
                               float& max) {
    min = max = 0;
    if (points.empty()) return;
    // Starting both at the first point keeps min <= max, so a value below min can never also be
    // above max.
    min = max = glm::dot(axis, points.front());
    for (const glm::vec2& p : points) {
        const float d = glm::dot(axis, p);
        if (d < min)
            min = d;
        else if (d > max)
            max = d;
    }
}

float Polygon2D::IntervalDistance(float minA, float maxA, float minB, float maxB) {
    // Subtracts the end of the interval that starts first from the start of the other: [0, 1] and
    // [3, 4] give 2, [0, 2] and [1, 4] give -1.
    return minA < minB ? minB - maxA : minA - maxB;
}

glm::vec3 Polygon2D::ComputeCenter(const std::vector<glm::vec2>& points) {
    if (points.empty()) return glm::vec3(0.0f);
    glm::vec2 sum(0.0f);
    for (const glm::vec2& p : points) sum += p;
    return glm::vec3(sum / static_cast<float>(points.size()), 0.0f);
}

}  // namespace ButtonKit
