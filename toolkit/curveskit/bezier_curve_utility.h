#pragma once
// Cubic Bezier segments: a point and its derivative at t in [0, 1], and the vertices of a curve given
// by control points. A curve of N control points has N - 1 segments; segment i runs from point i,
// pulled by its right tangent, to point i + 1, pulled by its left one.

#include <vector>

#include <glm/glm.hpp>

namespace CurvesKit {

// Tangents are offsets from the position; zero when the handle is absent.
struct BezierControlPoint {
    glm::vec3 position{0.0f};
    glm::vec3 leftTangent{0.0f};
    glm::vec3 rightTangent{0.0f};
};

class BezierCurveUtility {
public:
    static glm::vec3 EvaluateBezier(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3);
    static glm::vec3 EvaluateBezierTangent(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3);

    // verticesBySegment points per segment, both ends included, so the point two segments share
    // stands twice in a row: (N - 1) x verticesBySegment in all. Fewer than 2 per segment count as 2;
    // fewer than 2 points give none.
    static std::vector<glm::vec3> ComputeVertices(const std::vector<BezierControlPoint>& points,
                                                  int verticesBySegment);
    // The derivatives at the same parameters.
    static std::vector<glm::vec3> ComputeTangents(const std::vector<BezierControlPoint>& points,
                                                  int verticesBySegment);
};

}  // namespace CurvesKit
