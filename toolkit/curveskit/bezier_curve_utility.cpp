/*
 * Evaluates cubic Bezier segments and samples whole curves built from them. Vertices and tangents
 * share one sampling loop that differs only in the function passed to it, so entry i of both
 * results belongs to the same segment and parameter as long as the points and the count per
 * segment are the same.
 */
#include "toolkit/curveskit/bezier_curve_utility.h"

#include <algorithm>
#include <cstddef>

namespace CurvesKit {
namespace {

using Evaluate = glm::vec3 (*)(float, glm::vec3, glm::vec3, glm::vec3, glm::vec3);

// Three points with perSegment 4 give two segments of four samples, 8 in all, at t = 0, 1/3, 2/3
// and 1 in each.
std::vector<glm::vec3> Sample(const std::vector<BezierControlPoint>& points, int perSegment, Evaluate evaluate) {
    std::vector<glm::vec3> out;
    if (points.size() < 2) return out;
    // One vertex per segment would need the parameter 0 / 0: each segment gives at least its ends.
    perSegment = std::max(perSegment, 2);
    out.reserve((points.size() - 1) * static_cast<std::size_t>(perSegment));
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const BezierControlPoint& a = points[i];
        const BezierControlPoint& b = points[i + 1];
        for (int k = 0; k < perSegment; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(perSegment - 1);
            // Tangents are stored as offsets, so they are added to their point to get the two
            // inner control positions.
            out.push_back(evaluate(t, a.position, a.position + a.rightTangent, b.position + b.leftTangent,
                                   b.position));
        }
    }
    return out;
}

}  // namespace

// The Bernstein weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At t = 0 and t = 1
// only p0 and p3 remain.
glm::vec3 BezierCurveUtility::EvaluateBezier(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
    float s = 1 - t;
    return s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
}

// The derivative by t, not normalized: 3 * (p1 - p0) at t = 0 and 3 * (p3 - p2) at t = 1. With an
// absent handle the inner position equals its end point, so the result there is zero and has no
// direction.
glm::vec3 BezierCurveUtility::EvaluateBezierTangent(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2,
                                                    glm::vec3 p3) {
    float s = 1 - t;
    return -3 * s * s * p0 + (3 * s * s - 6 * s * t) * p1 + (6 * s * t - 3 * t * t) * p2 + 3 * t * t * p3;
}

std::vector<glm::vec3> BezierCurveUtility::ComputeVertices(const std::vector<BezierControlPoint>& points,
                                                           int verticesBySegment) {
    return Sample(points, verticesBySegment, EvaluateBezier);
}

// A point shared by two segments appears twice, and its two derivatives differ when its handles
// are not mirror images.
std::vector<glm::vec3> BezierCurveUtility::ComputeTangents(const std::vector<BezierControlPoint>& points,
                                                           int verticesBySegment) {
    return Sample(points, verticesBySegment, EvaluateBezierTangent);
}

}  // namespace CurvesKit
