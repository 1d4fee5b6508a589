/*
 * Evaluates a cubic Bezier curve from its stored control points and searches it for the parameter
 * nearest a position. Points come from the weighted sum, tangents from repeated interpolation, and
 * the search samples GetPoint twice a round to decide which half of its interval to keep.
 */
#include "helper_library/geometry/cubic_bezier_curve.h"

#include <stdexcept>
#include <string>

namespace helper {
namespace {

float DistanceSquared(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

// More halvings than a float has bits: the interval stops shrinking long before.
constexpr int kMaxHalvings = 64;

}  // namespace

CubicBezierCurve::CubicBezierCurve(const std::vector<glm::vec3>& cvs) {
    if (cvs.size() < controlVerts.size())
        throw std::out_of_range("A cubic curve needs 4 control points, not " + std::to_string(cvs.size()));
    for (size_t i = 0; i < controlVerts.size(); ++i) controlVerts[i] = cvs[i];
}

glm::vec3 CubicBezierCurve::GetPoint(float t) const {
    const float u = 1 - t;
    const auto& p = controlVerts;
    // The weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. The curve starts at p[0]
    // and ends at p[3]; t is not clamped.
    return u * u * u * p[0] + 3 * t * u * u * p[1] + 3 * t * t * u * p[2] + t * t * t * p[3];
}

glm::vec3 CubicBezierCurve::GetTangent(float t) const {
    const auto& p = controlVerts;
    const glm::vec3 a = p[0] + (p[1] - p[0]) * t;
    const glm::vec3 b = p[1] + (p[2] - p[1]) * t;
    const glm::vec3 c = p[2] + (p[3] - p[2]) * t;
    // The second round of interpolation leaves two points on the tangent line at t. At t = 0 their
    // difference is p[1] - p[0].
    const glm::vec3 d = a + (b - a) * t;
    const glm::vec3 e = b + (c - b) * t;
    return e - d;
}

float CubicBezierCurve::GetClosestParam(glm::vec3 pos, float paramThreshold) const {
    return GetClosestParamRec(pos, 0, 1, paramThreshold);
}

float CubicBezierCurve::GetClosestParamRec(glm::vec3 pos, float beginT, float endT, float thresholdT) const {
    // A loop rather than recursion, bounded so that a threshold of 0 (or none) cannot run for ever.
    for (int halving = 0;; ++halving) {
        const float mid = (beginT + endT) / 2;
        // From [0, 1] with a threshold of 0.1 the widths are 0.5, 0.25, 0.125 and 0.0625, so four
        // halvings are enough.
        if (endT - beginT < thresholdT || halving == kMaxHalvings) return mid;
        const glm::vec3 q1 = GetPoint((beginT + mid) / 2);
        const glm::vec3 q2 = GetPoint((mid + endT) / 2);
        if (DistanceSquared(pos, q1) < DistanceSquared(pos, q2))
            endT = mid;
        else
            beginT = mid;
    }
}

}  // namespace helper
