/*
 * Tests the curve itself: evaluating points and tangents by percent, sampling vertices, measuring
 * and walking its length, gathering its points from the hierarchy, and drawing it. A percent
 * covers the whole curve; it is split evenly over the segments, whatever their lengths, and the
 * remainder drives one cubic. Handles are given as positions but enter the control points as
 * offsets, and a missing one counts as a zero offset. Many tests use a straight line of length 3,
 * where the expected values can be worked out by hand.
 */
#include "toolkit/curveskit/bezier_curve.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "curve_fixture.h"
#include "engine/render/gizmos.h"
#include "support/vector_expect.h"

namespace CurvesKit {
namespace {

using engine::test::ExpectNear;

// Carries no members of its own; it names the suite for the shared curve fixture.
class BezierCurveTest : public test::CurveTest {};

TEST_F(BezierCurveTest, PercentsRunOverTheSegmentsInEqualShares) {
    // Two segments: an arch pulled by handles, then a drop pulled only at its end.
    BezierCurve* curve = MakeCurve({{{0, 0, 0}, {}, glm::vec3(0, 2, 0)},
                                    {{4, 0, 0}, glm::vec3(4, 2, 0), {}},
                                    {{4, -4, 0}, glm::vec3(4, -2, 0), {}}});
    glm::vec3 p0{0, 0, 0}, p1{0, 2, 0}, p2{4, 2, 0}, p3{4, 0, 0};
    // NaN fails every comparison, so a plain clamp can let it through. The table expects it to
    // land on the start, while 7 and -2 are held to the ends.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float percent;
        glm::vec3 point;
    } cases[] = {
        {0, p0},
        {0.25f, BezierCurveUtility::EvaluateBezier(0.5f, p0, p1, p2, p3)},
        {0.5f, p3},
        {0.75f, {4, -1.25f, 0}},
        {1, {4, -4, 0}},
        {7, {4, -4, 0}},
        {-2, p0},
        {nan, p0},
    };
    for (const Case& c : cases) {
        // The comparison sits in a shared helper, so the trace is what tells which percent failed.
        SCOPED_TRACE(c.percent);
        ExpectNear(curve->GetPoint(c.percent), c.point);
    }
    // Exact equality, not nearness: at the very end the last point must come back without rounding
    // error.
    EXPECT_EQ(curve->GetPoint(1), glm::vec3(4, -4, 0)) << "the last point exactly";
    ExpectNear(curve->GetTangent(0), 3.0f * (p1 - p0));
    ExpectNear(curve->GetTangent(1), {0, -6, 0});  // the end of the last segment
    // The tangent is the derivative in the segment's own t. It is not multiplied by the number of
    // segments, so it equals the single cubic's tangent at 0.5.
    ExpectNear(curve->GetTangent(0.25f), BezierCurveUtility::EvaluateBezierTangent(0.5f, p0, p1, p2, p3));
}

TEST_F(BezierCurveTest, HandlesOnThePointsMakeAStraightSegment) {
    BezierCurve* curve = MakeCurve({{{0, 0, 0}, glm::vec3(0, 0, 0), glm::vec3(0, 0, 0)},
                                    {{2, 2, 0}, glm::vec3(2, 2, 0), glm::vec3(2, 2, 0)}});
    ExpectNear(curve->GetPoint(0.5f), {1, 1, 0});
    // No count is set, so this also pins the default of 10 vertices for a segment, ends included.
    std::vector<glm::vec3> vertices = curve->ComputeVertices();
    ASSERT_EQ(vertices.size(), 10u);
    ExpectNear(vertices[9], {2, 2, 0});
    EXPECT_EQ(curve->ComputeTangents().size(), 10u);
}

TEST_F(BezierCurveTest, AMissingHandleOrPointCountsAsZero) {
    // One curve has its handles placed exactly on the points and the other has none; both mean a
    // zero offset, so they must agree in position and in tangent.
    BezierCurve* withHandles = MakeCurve({{{0, 0, 0}, glm::vec3(0, 0, 0), {}}, {{3, 1, 0}, {}, glm::vec3(3, 1, 0)}});
    BezierCurve* without = MakeCurve({{{0, 0, 0}}, {{3, 1, 0}}}, "Bare");
    for (float percent : {0.1f, 0.5f, 0.9f}) {
        ExpectNear(without->GetPoint(percent), withHandles->GetPoint(percent));
        ExpectNear(without->GetTangent(percent), withHandles->GetTangent(percent));
    }
    std::vector<BezierControlPoint> controls = without->ComputeControlPoints();
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[1].position, glm::vec3(3, 1, 0));
    EXPECT_EQ(controls[1].leftTangent, glm::vec3(0.0f));

    // The handle stands at (1, 5, 0) and its point at (1, 0, 0), so the stored offset is (0, 5,
    // 0).
    BezierCurve* pulled = MakeCurve({{{1, 0, 0}, {}, glm::vec3(1, 5, 0)}}, "Pulled");
    EXPECT_EQ(pulled->ComputeControlPoints()[0].rightTangent, glm::vec3(0, 5, 0)) << "offset from the point";
    // A null entry is not skipped: it becomes a control point at the origin and so adds a segment
    // that ends there.
    pulled->points.push_back(nullptr);
    EXPECT_EQ(pulled->ComputeControlPoints()[1].position, glm::vec3(0.0f));
    ExpectNear(pulled->GetPoint(1), {0, 0, 0});
}

TEST_F(BezierCurveTest, OnePointOrNoneHasNoSegmentToFollow) {
    BezierCurve* one = MakeCurve({{{2, 3, 4}}});
    for (float percent : {0.0f, 0.5f, 1.0f}) {
        EXPECT_EQ(one->GetPoint(percent), glm::vec3(2, 3, 4));
        EXPECT_EQ(one->GetTangent(percent), glm::vec3(0.0f));
    }
    // Vertices come from segments, and one point has none, so there is nothing to sample or to
    // measure.
    EXPECT_TRUE(one->ComputeVertices().empty());
    EXPECT_EQ(one->GetCurveLengthApproximation(10), 0);

    BezierCurve* none = MakeCurve({}, "Empty");
    // Moved off the origin so that falling back on the object's own position can be told from
    // returning zero.
    none->transform().SetPosition({7, 0, 0});
    EXPECT_EQ(none->GetPoint(0.5f), glm::vec3(7, 0, 0));
    EXPECT_EQ(none->GetTangent(0.5f), glm::vec3(7, 0, 0));
}

TEST_F(BezierCurveTest, FewerThanTwoVerticesBySegmentCountAsTwo) {
    BezierCurve* curve = MakeCurve({{{0, 0, 0}}, {{1, 0, 0}}, {{1, 1, 0}}});
    curve->verticesBySegment = 1;
    // Two segments with the minimum of 2 vertices each: a segment needs both its ends.
    EXPECT_EQ(curve->ComputeVertices().size(), 4u);
    curve->verticesBySegment = 3;
    std::vector<glm::vec3> vertices = curve->ComputeVertices();
    ASSERT_EQ(vertices.size(), 6u);
    // Index 2 ends the first segment and index 3 starts the second, on the same point. Code that
    // reads the list must cope with this zero-length step.
    EXPECT_EQ(vertices[2], vertices[3]) << "the shared point stands twice";
}

TEST_F(BezierCurveTest, LengthOfThePolylineThroughEvenPercents) {
    BezierCurve* curve = MakeCurve({{{0, 0, 0}}, {{3, 0, 0}}});
    EXPECT_NEAR(curve->GetCurveLengthApproximation(50), 3, 1e-4f);
    // On a straight line the chords add up to 3 however few there are, so the start and end alone
    // give the full length. Zero or negative counts are not raised to two and measure 0.
    EXPECT_NEAR(curve->GetCurveLengthApproximation(1), 3, 1e-4f) << "one vertex counts as two";
    EXPECT_EQ(curve->GetCurveLengthApproximation(0), 0);
    EXPECT_EQ(curve->GetCurveLengthApproximation(-5), 0);
}

TEST_F(BezierCurveTest, WalkingAlongTheCurveStopsAtTheFirstStepThatReachesTheDistance) {
    BezierCurve* curve = MakeCurve({{{0, 0, 0}}, {{3, 0, 0}}});
    // Starts at a value that is no valid percent, so an output left unwritten would show.
    float end = -1;
    glm::vec3 p = curve->GetPointAlongTheCurve(0, 1, end, 0.01f);
    EXPECT_GE(p.x, 1);
    // Without handles x is 3(3t² - 2t³), which grows at most 4.5 per unit of t. A step of 0.01
    // thus overshoots by no more than 0.045.
    EXPECT_LT(p.x, 1.1f);
    EXPECT_NEAR(curve->GetPoint(end).x, p.x, 1e-5f);

    EXPECT_EQ(curve->GetPointAlongTheCurve(0.9f, 5, end, 0.01f), glm::vec3(3, 0, 0));
    EXPECT_EQ(end, 1) << "past the end: the last point";

    // A distance of 0 is reached before any step is taken: the start percent comes back, and half
    // of the line is 1.5.
    ExpectNear(curve->GetPointAlongTheCurve(0.5f, 0, end, 0.01f), {1.5f, 0, 0});
    EXPECT_EQ(end, 0.5f);

    for (float step : {0.0f, -0.1f, std::numeric_limits<float>::quiet_NaN()}) {
        // Each bad step must log its own warning; without clearing, the first one would satisfy
        // the later rounds.
        capture_.Clear();
        ExpectNear(curve->GetPointAlongTheCurve(0.25f, 1, end, step), curve->GetPoint(0.25f));
        EXPECT_EQ(end, 0.25f);
        EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "never gets anywhere"));
    }
}

TEST_F(BezierCurveTest, TheRefreshGathersPointsInHierarchyOrderAndNamesThem) {
    BezierCurve* curve = MakeCurve({{{0, 0, 0}}, {{1, 0, 0}}});
    // Created last but placed under the first point, so hierarchy order and creation order differ:
    // the names must run first point, Deep, second point.
    engine::Object* nested = engine::Object::Create("Deep", &curve->points[0]->object());
    nested->AddComponent<BezierPoint>();
    curve->autoName = true;
    curve->RefreshPoints();
    ASSERT_EQ(curve->points.size(), 3u);
    EXPECT_EQ(curve->points[1]->object().Name(), "2");
    EXPECT_EQ(nested->Name(), "2") << "a child comes right after its parent";
    EXPECT_EQ(curve->points[2]->object().Name(), "3");

    curve->autoFill = false;
    // Takes one point off the list while its object stays in the scene. A refresh that still
    // gathered would bring the size back to 3.
    curve->points.pop_back();
    curve->RefreshPoints();
    EXPECT_EQ(curve->points.size(), 2u) << "without autoFill the list is the scene's";
}

TEST_F(BezierCurveTest, TheEditorDrawingShowsTheCurveItsTangentsPointsAndHandles) {
    // The recorded shapes are shared by everything that draws, so leftovers would spoil the counts
    // below.
    engine::Gizmos::Clear();
    BezierCurve* curve = MakeCurve({{{0, 0, 0}, {}, glm::vec3(1, 0, 0)}, {{3, 0, 0}}});
    curve->verticesBySegment = 4;
    curve->gizmo.displayTangents = true;
    // The start tangent is three times the handle's offset, (3, 0, 0). Scaled by 0.5 it is 1.5
    // long, which leaves 0.75 on either side of the vertex.
    curve->gizmo.tangentScale = 0.5f;
    // A recognisable grey set before drawing, so the last check can tell a restored colour from
    // one the drawing left behind.
    engine::Gizmos::SetColor(engine::Color(0.5f, 0.5f, 0.5f));
    curve->DrawGizmos();
    const auto& lines = engine::Gizmos::Lines();
    ASSERT_EQ(lines.size(), 3u + 3u) << "the joins, then a tangent for every vertex but the last";
    EXPECT_EQ(lines[0].color, curve->gizmo.curveColor);
    ExpectNear(lines[0].from, {0, 0, 0});
    EXPECT_EQ(lines[3].color, curve->gizmo.tangentColor);
    ExpectNear(lines[3].from, {-0.75f, 0, 0});  // the start tangent is (3, 0, 0), halved each side
    ExpectNear(lines[3].to, {0.75f, 0, 0});
    EXPECT_EQ(engine::Gizmos::GetColor(), engine::Color(0.5f, 0.5f, 0.5f)) << "the colour is put back";

    engine::Gizmos::Clear();
    curve->points[0]->DrawGizmos();
    ASSERT_EQ(engine::Gizmos::Spheres().size(), 1u);
    EXPECT_EQ(engine::Gizmos::Spheres()[0].radius, 0.1f);
    EXPECT_EQ(engine::Gizmos::Spheres()[0].color, curve->points[0]->gizmo.pointColor);
    ASSERT_EQ(engine::Gizmos::Lines().size(), 1u) << "one line to its one handle";
    ExpectNear(engine::Gizmos::Lines()[0].to, {1, 0, 0});

    engine::Gizmos::Clear();
    curve->points[0]->rightTangent->DrawGizmos();
    EXPECT_EQ(engine::Gizmos::Lines().size(), 12u) << "a cube's edges";
    for (const engine::GizmoLine& edge : engine::Gizmos::Lines()) EXPECT_NEAR(glm::length(edge.to - edge.from), 0.1f, 1e-6f);
    // Leaves nothing recorded for whichever test runs next.
    engine::Gizmos::Clear();
}

}  // namespace
}  // namespace CurvesKit
