/*
 * Evaluates a quadratic Bezier curve from its stored points, either at t itself or at t reshaped
 * by an ease, which changes the pace along the curve but not its path.
 */
#include "helper_library/geometry/quadratic_bezier_curve.h"

#include <stdexcept>
#include <string>

namespace helper {

QuadraticBezierCurve::QuadraticBezierCurve(const std::vector<glm::vec3>& cvs) {
    // Checked before the copy, which indexes cvs without a bounds check.
    if (cvs.size() < controlVerts.size())
        throw std::out_of_range("A quadratic curve needs 3 control points, not " + std::to_string(cvs.size()));
    for (size_t i = 0; i < controlVerts.size(); ++i) controlVerts[i] = cvs[i];
}

glm::vec3 QuadraticBezierCurve::CalculateQuadraticBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

glm::vec3 QuadraticBezierCurve::GetPoint(float t) const {
    return CalculateQuadraticBezierPoint(t, controlVerts[0], controlVerts[1], controlVerts[2]);
}

glm::vec3 QuadraticBezierCurve::GetPointEase(float t, bool useEaseOut) const {
    // Both eases keep 0 and 1 in place, so the end points stay. At t = 0.5 the ease-out samples
    // the curve at 0.875, the other at 0.25.
    return GetPoint(useEaseOut ? easeOut(0, 1, t) : easeInCubic(0, 1, t));
}

float QuadraticBezierCurve::easeOut(float start, float end, float value) {
    const float v = value - 1;
    return (end - start) * (v * v * v + 1) + start;
}

float QuadraticBezierCurve::easeInCubic(float start, float end, float value) {
    return (end - start) * value * value + start;
}

}  // namespace helper
