#pragma once
// A quadratic Bezier curve through three control points, with the eases its users walk it by.

#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace helper {

class QuadraticBezierCurve {
public:
    // Takes the first three points; fewer throw std::out_of_range.
    explicit QuadraticBezierCurve(const std::vector<glm::vec3>& cvs);

    std::array<glm::vec3, 3> controlVerts;

    glm::vec3 GetPoint(float t) const;
    // The point at (t - 1)^3 + 1 with useEaseOut, else at t^2.
    glm::vec3 GetPointEase(float t, bool useEaseOut) const;

    // (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2.
    static glm::vec3 CalculateQuadraticBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2);
    // (end - start) ((value - 1)^3 + 1) + start.
    static float easeOut(float start, float end, float value);
    // (end - start) value^2 + start: a square, whatever the name says.
    static float easeInCubic(float start, float end, float value);
};

}  // namespace helper
