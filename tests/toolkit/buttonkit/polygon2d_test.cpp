/*
 * Exercises the 2D geometry behind polygonal areas: containment, separating overlapping shapes,
 * pushes back into bounds, point distances and ray casts. Shapes start from the unit square
 * centred on the origin, whose edges at plus and minus 0.5 make the expected numbers easy to work
 * out by hand. Square scales and moves that shape, RayAlong builds flat rays, and ExpectNear
 * compares results that pick up float rounding.
 */
#include "toolkit/buttonkit/geometry/polygon2d.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ButtonKit {
namespace {

using Points = std::vector<glm::vec2>;

constexpr float kInf = std::numeric_limits<float>::infinity();

// Scales first and then shifts, so side is the full edge length: centre (2, 3) with side 1 gives
// corners from (1.5, 2.5) to (2.5, 3.5).
Points Square(glm::vec2 centre, float side = 1) {
    Polygon2D unit(EPolygonPrimitive::Square);
    Points out;
    for (glm::vec2 v : unit.Vertices()) out.push_back(centre + v * side);
    return out;
}

// The direction is normalised so that the t of a hit is a distance. A zero direction cannot be
// normalised and must not be passed.
engine::Ray RayAlong(glm::vec2 origin, glm::vec2 direction) {
    return {glm::vec3(origin, 0), glm::normalize(glm::vec3(direction, 0))};
}

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

TEST(Polygon2D, TheUnitSquareRunsClockwiseWithYUp) {
    Polygon2D square(EPolygonPrimitive::Square);
    // Halves have exact float values, so an exact comparison works. The order counts too: with it
    // the inside lies to the right of each edge.
    EXPECT_EQ(square.Vertices(), (Points{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}));
    EXPECT_EQ(square.ComputeSize(), glm::vec2(1, 1));
    EXPECT_EQ(Polygon2D::ComputeCenter(Square({2, 3})), glm::vec3(2, 3, 0));
    EXPECT_EQ(Polygon2D().ComputeMin(), glm::vec2(0, 0));
}

// With no tolerance a point on an edge is outside. A tolerance of 0.1 moves the limit to 0.6, so x
// = 0.55 is inside and 0.65 is not.
TEST(Polygon2D, ContainmentHonoursTheTolerance) {
    const Polygon2D square(EPolygonPrimitive::Square);
    struct Case {
        glm::vec2 point;
        float tolerance;
        bool inside;
    } cases[] = {
        {{0, 0}, 0, true},        {{0.5f, 0}, 0, false},     {{-0.5f, 0}, 0, false}, {{0, 0.5f}, 0, false},
        {{0.55f, 0}, 0.1f, true}, {{0.65f, 0}, 0.1f, false}, {{0.49f, 0.49f}, 0, true},
        {{2, 2}, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(square.ContainsAsConvex(c.point, c.tolerance), c.inside)
            << c.point.x << ", " << c.point.y << " tolerance " << c.tolerance;
}

TEST(Polygon2D, AnEmptyPolygonContainsEveryPointAndARepeatedVertexChangesNothing) {
    EXPECT_TRUE(Polygon2D().ContainsAsConvex({100, -7}, 0));
    Polygon2D doubled;
    for (glm::vec2 v : Square({0, 0})) {
        // Adding each corner twice puts zero-length edges between the real ones; having no
        // direction, they must not decide the result.
        doubled.AddVertex(v);
        doubled.AddVertex(v);
    }
    EXPECT_TRUE(doubled.ContainsAsConvex({0.2f, -0.3f}, 0));
    EXPECT_FALSE(doubled.ContainsAsConvex({0.7f, 0}, 0));
}

// In "moving into the other" A spans 1 to 2 after the move and B starts at 1.5, so A is pushed
// back by 0.5. "pushed up, above it" overlaps by 1 along x but by 0.2 along y, and the shorter
// push is taken.
TEST(Polygon2D, CollisionWithAVelocity) {
    struct Case {
        std::string what;
        Points a, b;
        // Moves a before willIntersect is judged; intersect ignores it. The translation comes on
        // top of the move.
        glm::vec2 velocity;
        bool intersect, willIntersect;
        glm::vec2 translation;
    } cases[] = {
        {"overlapping squares", Square({0, 0}), Square({0.5f, 0}), {0, 0}, true, true, {-0.5f, 0}},
        {"moving into the other", Square({0, 0}), Square({2, 0}), {1.5f, 0}, false, true, {-0.5f, 0}},
        {"moving short of it", Square({0, 0}), Square({2, 0}), {0.5f, 0}, false, false, {0, 0}},
        {"moving away", Square({0, 0}), Square({2, 0}), {-3, 0}, false, false, {0, 0}},
        {"pushed up, above it", Square({0, 0.8f}), Square({0, 0}), {0, 0}, true, true, {0, 0.2f}},
        {"empty A", {}, Square({0, 0}), {0, 0}, false, false, {0, 0}},
        {"empty B", Square({0, 0}), {}, {1, 0}, false, false, {0, 0}},
        {"two empties", {}, {}, {0, 0}, false, false, {0, 0}},
        {"single points", {{0, 0}}, {{0, 0}}, {0, 0}, false, false, {0, 0}},
        {"a point inside a square", {{0.1f, 0.1f}}, Square({0, 0}), {0, 0}, true, true, {0, 0.4f}},
    };
    for (const Case& c : cases) {
        const PolygonCollisionResult r = Polygon2D::PolygonCollision(c.a, c.b, c.velocity);
        EXPECT_EQ(r.Intersect, c.intersect) << c.what;
        EXPECT_EQ(r.WillIntersect, c.willIntersect) << c.what;
        ExpectNear(r.MinimumTranslationVector, c.translation, c.what);
    }
    Polygon2D square(EPolygonPrimitive::Square);
    EXPECT_TRUE(square.Overlaps(Square({0.9f, 0.9f})));
    EXPECT_FALSE(square.Overlaps(Square({1.1f, 0})));
}

// Each axis keeps the push of greatest size with its sign: x = -1.5 needs +1.0 and x = 0.8 needs
// -0.3, so +1.0 remains. In the inverted case a skin of -2 turns 0..1 into 2..-1, reordered to
// -1..2, so x = 3 moves by -1.
TEST(Polygon2D, PushVectorsIntoBounds) {
    const Polygon2D square(EPolygonPrimitive::Square);
    struct Case {
        std::string what;
        Points points;
        float skin;
        glm::vec2 push;
    } cases[] = {
        {"inside", {{0, 0}, {0.4f, -0.4f}}, 0, {0, 0}},
        {"right and below", {{0.9f, 0}, {0, -0.7f}}, 0, {-0.4f, 0.2f}},
        {"the largest per axis wins", {{0.6f, 0}, {-1.5f, 0}, {0.8f, 0}}, 0, {1.0f, 0}},
        {"a skin widens the bounds", {{0.9f, 0}}, 0.25f, {-0.15f, 0}},
        {"a negative skin narrows them", {{0.4f, 0}}, -0.25f, {-0.15f, 0}},
        {"no points", {}, 0, {0, 0}},
    };
    for (const Case& c : cases)
        ExpectNear(c.skin == 0 ? square.ComputePushVectorToKeepInsideBounds(c.points)
                               : square.ComputePushVectorToKeepInsideBounds(c.points, c.skin),
                   c.push, c.what);
    ExpectNear(Polygon2D::ComputePushVectorToKeepInsideBounds(glm::vec2(5, -5), {0, 0}, {1, 1}), {-4, 5},
               "one vertex");
    // A skin larger than half the bounds turns them inside out; each axis is put back in order.
    ExpectNear(Polygon2D::ComputePushVectorToKeepInsideBounds(Points{{3, 0.5f}}, {0, 0}, {1, 1}, -2), {-1, 0},
               "inverted skin");
}

// The push is measured along the given direction up to the edge: from x = 2 going left that is
// 1.5. With several points the longest push wins, 2.5 for x = 3, so that the farthest one gets in
// too.
TEST(Polygon2D, PushAlongADirectionIntoThePolygon) {
    const Polygon2D square(EPolygonPrimitive::Square);
    ExpectNear(square.ComputePushVectorAlongDirectionToGetInsidePolygon({-1, 0}, {{2, 0}}), {-1.5f, 0}, "from the right");
    ExpectNear(square.ComputePushVectorAlongDirectionToGetInsidePolygon({-1, 0}, {{2, 0}, {3, 0.2f}, {0, 0}}),
               {-2.5f, 0}, "the deepest vertex");
    EXPECT_FLOAT_EQ(square.ComputePushDistanceAlongADirectionToGetInsidePolygon({0, 1}, {0, 0}), 0);
    // A cast that misses the polygon gives no push.
    EXPECT_FLOAT_EQ(square.ComputePushDistanceAlongADirectionToGetInsidePolygon({1, 0}, {2, 0}), 0);
    EXPECT_FLOAT_EQ(square.ComputePushDistanceAlongADirectionToGetInsidePolygon({0, 0}, {2, 0}), 0);
}

// The vector runs from the point to the nearest place on the segment, which stops at its ends:
// from (4, 0) that is (2, 0), giving (-2, 0). A segment whose ends coincide acts as a single
// point.
TEST(Polygon2D, DistancesToSegmentsAndBounds) {
    EXPECT_EQ(Polygon2D::DistanceVectorPointToSegment({0, 0}, {2, 0}, {1, 1}), glm::vec2(0, -1));
    EXPECT_EQ(Polygon2D::DistanceVectorPointToSegment({0, 0}, {2, 0}, {-1, 1}), glm::vec2(1, -1));
    EXPECT_EQ(Polygon2D::DistanceVectorPointToSegment({0, 0}, {2, 0}, {4, 0}), glm::vec2(-2, 0));
    EXPECT_EQ(Polygon2D::DistanceVectorPointToSegment({1, 1}, {1, 1}, {1, 3}), glm::vec2(0, -2));
    glm::vec2 v;
    EXPECT_FLOAT_EQ(Polygon2D::DistancePointToSegment({0, 0}, {0, 2}, {3, 1}, v), 3);
    EXPECT_EQ(v, glm::vec2(-3, 0));

    const Polygon2D square(EPolygonPrimitive::Square);
    // A point inside is at distance 0 with a zero vector, not at its distance from the nearest
    // edge.
    EXPECT_FLOAT_EQ(square.DistancePointToPolygon({0.1f, 0.2f}, v), 0);
    EXPECT_EQ(v, glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(square.DistancePointToPolygon({1.5f, 0}, v), 1);
    ExpectNear(v, {-1, 0}, "right of the square");
    EXPECT_NEAR(square.DistancePointToPolygon({1.5f, 1.5f}, v), std::sqrt(2.0f), 1e-5f);
    ExpectNear(v, {-1, -1}, "beyond the corner");
}

TEST(Polygon2D, RayCastsFromOutsideAndFromInside) {
    const Polygon2D square(EPolygonPrimitive::Square);
    float t;
    glm::vec2 point, normal;
    ASSERT_TRUE(square.Raycast(RayAlong({-2, 0}, {1, 0}), t, point, normal, kInf));
    EXPECT_FLOAT_EQ(t, 1.5f);
    ExpectNear(point, {-0.5f, 0}, "entry point");
    ExpectNear(normal, {1, 0}, "inward normal");

    // From inside: one crossing, so not a cast through the polygon, but the perimeter is met.
    EXPECT_FALSE(square.Raycast(RayAlong({0, 0}, {1, 0}), t, kInf));
    ASSERT_TRUE(square.RaycastPerimeter(RayAlong({0, 0}, {1, 0}), t, point, normal, kInf));
    EXPECT_FLOAT_EQ(t, 0.5f);
    ExpectNear(normal, {-1, 0}, "the right edge's inward normal");

    // Out of reach: nothing within tMax is a miss for both.
    EXPECT_FALSE(square.Raycast(RayAlong({-2, 0}, {1, 0}), t, 1.0f));
    EXPECT_FALSE(square.RaycastPerimeter(RayAlong({-2, 0}, {1, 0}), t, 1.0f));
    // The left edge lies 1.5 from the start, so a reach of 1 misses it and a reach of 2 meets it,
    // though the far edge at 2.5 stays out of reach.
    EXPECT_TRUE(square.RaycastPerimeter(RayAlong({-2, 0}, {1, 0}), point, 2.0f));
    ExpectNear(point, {-0.5f, 0}, "perimeter within reach");
    // Pointing away.
    EXPECT_FALSE(square.Raycast(RayAlong({-2, 0}, {-1, 0}), t, kInf));
    EXPECT_FALSE(square.RaycastPerimeter(RayAlong({-2, 0}, {-1, 0}), t, kInf));
}

TEST(Polygon2D, ARayParallelToASegmentNeverHitsIt) {
    float t = 0;
    // This ray runs along the segment's own line and still counts as a miss. t then becomes the
    // largest float, so a search for the smallest t can compare it as it is.
    EXPECT_FALSE(Polygon2D::RayIntersectsSegment(RayAlong({-2, 0.5f}, {1, 0}), {-0.5f, 0.5f}, {0.5f, 0.5f}, t, kInf));
    EXPECT_EQ(t, std::numeric_limits<float>::max());
    EXPECT_FALSE(Polygon2D::RayIntersectsSegment(RayAlong({-2, 0}, {1, 0}), {-0.5f, 0.5f}, {0.5f, 0.5f}, t, kInf));
    EXPECT_TRUE(Polygon2D::RayIntersectsSegment(RayAlong({0, -2}, {0, 1}), {-0.5f, 0.5f}, {0.5f, 0.5f}, t, kInf));
    EXPECT_FLOAT_EQ(t, 2.5f);
    EXPECT_FALSE(Polygon2D::RayIntersectsSegment(RayAlong({0, -2}, {0, 1}), {-0.5f, 0.5f}, {0.5f, 0.5f}, t, 2));
}

TEST(Polygon2D, HalfSpacesAndIntervals) {
    // For a line running up the y axis the half space is the side where x is negative, and the
    // line itself is not part of it. A tolerance of 0.1 takes in a point 0.1 beyond the line.
    EXPECT_TRUE(Polygon2D::IsInHalfSpace({0, 0}, {0, 1}, {-1, 0}, 0));
    EXPECT_FALSE(Polygon2D::IsInHalfSpace({0, 0}, {0, 1}, {1, 0}, 0));
    EXPECT_FALSE(Polygon2D::IsInHalfSpace({0, 0}, {0, 1}, {0, 0.5f}, 0));
    EXPECT_TRUE(Polygon2D::IsInHalfSpace({0, 0}, {0, 1}, {0.1f, 0.5f}, 0.1f));
    float min, max;
    Polygon2D::ProjectPolygon({1, 0}, Square({3, 0}), min, max);
    EXPECT_EQ(min, 2.5f);
    EXPECT_EQ(max, 3.5f);
    // Positive for a gap and negative for an overlap, whichever interval comes first: 0..2 and
    // 1..3 share a length of 1, giving -1.
    EXPECT_EQ(Polygon2D::IntervalDistance(0, 1, 2, 3), 1);
    EXPECT_EQ(Polygon2D::IntervalDistance(2, 3, 0, 1), 1);
    EXPECT_EQ(Polygon2D::IntervalDistance(0, 2, 1, 3), -1);
    EXPECT_EQ(Polygon2D::RightPerp({1, 0}), glm::vec2(0, 1));
    EXPECT_EQ(Polygon2D::LeftPerp({1, 0}), glm::vec2(0, -1));
}

}  // namespace
}  // namespace ButtonKit
