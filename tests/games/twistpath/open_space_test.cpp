// Balls that the blob's square would shut in behind walls start where they can roll out instead.

#include <vector>

#include <gtest/gtest.h>

#include "games/twistpath/layout/open_space.h"

namespace twistpath {
namespace {

// The ring has radius 5, 12 chords and walls 0.4 thick. Each number in gaps leaves a chord out, so
// an empty list closes the ring.
WallPieces Ring(std::vector<int> gaps) {
    WallPieces ring;
    GenerateCircle(ring, 5, 12, gaps, 0.4f);
    return ring;
}

TEST(OpenSpaceTest, BallsInAClosedRingMoveOutOfItAndApartOthersStay) {
    const float radius = 0.3f;
    const std::vector<glm::vec2> points{{0, 0}, {0.1f, 0}, {8, 0}};

    const OpenSpace open(Ring({0}), radius);
    EXPECT_TRUE(open.LeadsOut({0, 0})) << "one chord left out lets a ball leave";
    // The first two points are 0.1 apart, closer than the 0.6 asked for, yet stay: spacing is not
    // forced on balls that can leave.
    EXPECT_EQ(open.Settle(points, 2 * radius), points) << "nothing moves where every ball can leave";

    const OpenSpace closed(Ring({}), radius);
    EXPECT_FALSE(closed.LeadsOut({0, 0}));
    EXPECT_TRUE(closed.LeadsOut({8, 0}));
    const std::vector<glm::vec2> settled = closed.Settle(points, 2 * radius);
    ASSERT_EQ(settled.size(), points.size());
    EXPECT_EQ(settled[2], points[2]) << "a ball already outside stays";
    for (int i : {0, 1}) {
        EXPECT_TRUE(closed.LeadsOut(settled[i])) << i;
        // Half the wall's 0.4 puts its outer face at 5.2, so a ball of radius 0.3 touching it sits
        // at 5.5.
        EXPECT_NEAR(glm::length(settled[i]), 5.2f + radius, 0.5f) << i << ": just outside the ring";
    }
    EXPECT_GE(glm::length(settled[0] - settled[1]), 2 * radius) << "the two moved balls do not share a place";
}

}  // namespace
}  // namespace twistpath
