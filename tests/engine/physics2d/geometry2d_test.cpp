// The geometry colliders go through before Box2D sees it.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics2d/geometry2d.h"

namespace engine {
namespace {

using Points = std::vector<glm::vec2>;

TEST(Geometry2DTest, HullIsCounterClockwiseWithoutInnerDuplicateOrCollinearPoints) {
    // The NAN point must be discarded, and (2, 2.0001) lies within the 0.005 tolerance of (2, 2),
    // so just one of the two may stay. Whichever it is shifts the area by at most 0.0001, which is
    // why the area check below allows 1e-3.
    Points cloud{{0, 0}, {2, 0}, {1, 0}, {2, 2}, {0, 2}, {1, 1}, {2, 2.0001f}, {0, 1}, {NAN, 3}};
    Points hull = ConvexHull(cloud, 0.005f);
    ASSERT_EQ(hull.size(), 4u);
    EXPECT_GT(SignedArea(hull), 0);
    EXPECT_NEAR(SignedArea(hull), 4, 1e-3f);
    EXPECT_TRUE(IsConvex(hull));
}

TEST(Geometry2DTest, HullOfCollapsedPointsHasNoArea) {
    EXPECT_LT(ConvexHull(Points{{0, 0}, {1, 1}, {2, 2}}, 0.005f).size(), 3u);
    EXPECT_LT(ConvexHull(Points{{0, 0}, {0.001f, 0}, {0, 0.001f}}, 0.005f).size(), 3u);
}

TEST(Geometry2DTest, TrianglesOfAConcaveOutlineCoverItExactly) {
    Points outline{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};  // an L of area 5
    ASSERT_FALSE(IsConvex(outline));
    ASSERT_TRUE(IsSimple(outline));
    Points triangles = Triangulate(outline);
    // With no flat corner, n corners give n - 2 triangles: 6 - 2 = 4, at three points each.
    ASSERT_EQ(triangles.size(), 12u);
    float area = 0;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        float a = SignedArea(std::span(triangles).subspan(i, 3));
        // Checked per triangle, because a flipped one would subtract from the sum and could hide
        // an overlap.
        EXPECT_GT(a, 0);
        area += a;
    }
    EXPECT_FLOAT_EQ(area, 5);
}

TEST(Geometry2DTest, FlatCornersAreDroppedWhileCutting) {
    // (1, 0) lies on the bottom edge and adds no area, while (1, 1) cuts a notch of area 1 out of
    // the 2 by 2 square, leaving 3.
    Points outline{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}};
    Points triangles = Triangulate(outline);
    float area = 0;
    for (size_t i = 0; i < triangles.size(); i += 3) area += SignedArea(std::span(triangles).subspan(i, 3));
    EXPECT_FLOAT_EQ(area, SignedArea(outline));
}

TEST(Geometry2DTest, CrossingOutlinesAreNotSimple) {
    EXPECT_FALSE(IsSimple(Points{{0, 0}, {2, 2}, {2, 0}, {0, 2}}));
    EXPECT_FALSE(IsSimple(Points{{0, 0}, {4, 0}, {4, 2}, {2, 0}, {0, 2}}));  // a corner on an edge
    EXPECT_TRUE(IsSimple(Points{{0, 0}, {4, 0}, {4, 2}, {2, 1}, {0, 2}}));
}

TEST(Geometry2DTest, NearDuplicatesGoAgainstTheLastKeptPoint) {
    // 0.006 is only 0.003 from its dropped neighbour but 0.006 from the kept origin, so it stays.
    Points kept =
        DropNearDuplicates(Points{{0, 0}, {0.003f, 0}, {0.006f, 0}, {1, 0}, {1, 0}, {INFINITY, 0}}, 0.005f);
    EXPECT_EQ(kept, (Points{{0, 0}, {0.006f, 0}, {1, 0}}));
}

TEST(Geometry2DTest, AffineEqualityHasATolerance) {
    Affine2D a;
    Affine2D b;
    b.offset = {1e-6f, 0};
    EXPECT_TRUE(a.ApproxEquals(b, 1e-5f));
    b.linear[1][0] = 0.1f;
    EXPECT_FALSE(a.ApproxEquals(b, 1e-5f));
}

}  // namespace
}  // namespace engine
