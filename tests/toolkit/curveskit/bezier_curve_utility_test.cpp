/*
 * Checks cubic Bezier evaluation on a unit-sized segment by hand-computed values, then the
 * sampling of whole curves built from control points. The sampling tests rely on the evaluation
 * ones: a sampled tangent is compared with a direct evaluation at the same parameter.
 */
#include "toolkit/curveskit/bezier_curve_utility.h"

#include <gtest/gtest.h>

#include "support/vector_expect.h"

namespace CurvesKit {
namespace {

using engine::test::ExpectNear;

TEST(BezierCurveUtility, APointAndItsDerivativeOnASegment) {
    glm::vec3 p0{0, 0, 0}, p1{0, 1, 0}, p2{1, 1, 0}, p3{1, 0, 0};
    ExpectNear(BezierCurveUtility::EvaluateBezier(0, p0, p1, p2, p3), p0);
    ExpectNear(BezierCurveUtility::EvaluateBezier(1, p0, p1, p2, p3), p3);
    // The midpoint weights are 1, 3, 3 and 1 over 8, so y is (3 + 3) / 8 = 0.75.
    ExpectNear(BezierCurveUtility::EvaluateBezier(0.5f, p0, p1, p2, p3), {0.5f, 0.75f, 0});
    ExpectNear(BezierCurveUtility::EvaluateBezierTangent(0, p0, p1, p2, p3), 3.0f * (p1 - p0));
    ExpectNear(BezierCurveUtility::EvaluateBezierTangent(0.5f, p0, p1, p2, p3), {1.5f, 0, 0});
}

TEST(BezierCurveUtility, VerticesOfEverySegmentIncludeBothEnds) {
    // Handles on the points themselves: straight segments.
    std::vector<BezierControlPoint> points{{{0, 0, 0}}, {{9, 0, 0}}, {{9, 9, 0}}};
    std::vector<glm::vec3> vertices = BezierCurveUtility::ComputeVertices(points, 10);
    ASSERT_EQ(vertices.size(), 20u);
    ExpectNear(vertices[0], {0, 0, 0});
    ExpectNear(vertices[9], {9, 0, 0});
    // A joint is sampled twice, as the last vertex of one segment and the first of the next, which
    // makes 2 * 10 vertices here and not 19.
    ExpectNear(vertices[10], {9, 0, 0});
    ExpectNear(vertices[19], {9, 9, 0});
    std::vector<glm::vec3> tangents = BezierCurveUtility::ComputeTangents(points, 10);
    ASSERT_EQ(tangents.size(), 20u);
    // The derivative at the start is 3 * (p1 - p0), which vanishes when the handle sits on its
    // point.
    ExpectNear(tangents[0], {0, 0, 0});
    // Index 15 is sample 5 of the second segment, and ten samples span nine steps, hence 5/9.
    ExpectNear(tangents[15], BezierCurveUtility::EvaluateBezierTangent(5.0f / 9, points[1].position,
                                                                         points[1].position, points[2].position,
                                                                         points[2].position));
}

TEST(BezierCurveUtility, TangentOffsetsPullTheSegment) {
    std::vector<BezierControlPoint> points{{{0, 0, 0}, {}, {0, 3, 0}}, {{3, 0, 0}, {0, 3, 0}, {}}};
    std::vector<glm::vec3> vertices = BezierCurveUtility::ComputeVertices(points, 3);
    ASSERT_EQ(vertices.size(), 3u);
    // Offsets are relative to their point, so the inner controls are (0, 3, 0) and (3, 3, 0), and
    // x is (9 + 3) / 8 = 1.5.
    ExpectNear(vertices[1], {1.5f, 2.25f, 0});
}

TEST(BezierCurveUtility, FewerThanTwoPointsGiveNoneAndFewerThanTwoVerticesCountAsTwo) {
    EXPECT_TRUE(BezierCurveUtility::ComputeVertices({{}}, 10).empty());
    EXPECT_TRUE(BezierCurveUtility::ComputeVertices({}, 10).empty());
    std::vector<BezierControlPoint> points{{{0, 0, 0}}, {{4, 0, 0}}};
    for (int count : {1, 0, -3}) {
        SCOPED_TRACE(count);
        std::vector<glm::vec3> vertices = BezierCurveUtility::ComputeVertices(points, count);
        ASSERT_EQ(vertices.size(), 2u) << "both ends of the segment";
        ExpectNear(vertices[0], {0, 0, 0});
        ExpectNear(vertices[1], {4, 0, 0});
    }
}

}  // namespace
}  // namespace CurvesKit
