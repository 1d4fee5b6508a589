#pragma once
// Plain 2D geometry that collider shapes go through before Box2D sees them.

#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A linear map plus an offset in the xy plane: a collider's shape frame relative to its body.
struct Affine2D {
    glm::mat2 linear{1.0f};
    glm::vec2 offset{0.0f};

    glm::vec2 Apply(const glm::vec2& p) const { return linear * p + offset; }
    bool ApproxEquals(const Affine2D& other, float tolerance) const;
};

bool AllFinite(std::span<const glm::vec2> points);

// Positive for counter-clockwise polygons.
float SignedArea(std::span<const glm::vec2> polygon);

// Counter-clockwise hull without collinear points; points closer than weldDistance count as one.
// Non-finite points are ignored. Fewer than three points come back when the hull has no area.
std::vector<glm::vec2> ConvexHull(std::span<const glm::vec2> points, float weldDistance);

bool IsConvex(std::span<const glm::vec2> counterClockwise);

// No two edges of the closed outline cross or touch, apart from neighbours sharing a corner.
bool IsSimple(std::span<const glm::vec2> polygon);

// Ear clipping of a simple counter-clockwise polygon: every three points are one triangle.
// Empty when no ear is left to cut (the outline crosses itself).
std::vector<glm::vec2> Triangulate(std::span<const glm::vec2> counterClockwise);

// Keeps the first point and every later one at least minDistance away from the point kept before it.
std::vector<glm::vec2> DropNearDuplicates(std::span<const glm::vec2> points, float minDistance);

}  // namespace engine
