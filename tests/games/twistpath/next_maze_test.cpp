// The next maze's blob comes once the maze stands upright: spawned while the maze tilts up into view,
// its walls would swing through the blob and sweep balls into pockets they never leave.

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "games/twistpath/layout/open_space.h"
#include "games/twistpath/play/game_mgr.h"
#include "games/twistpath/play/maze.h"
#include "games/twistpath/play/twistpath_ball.h"
#include "games/twistpath/rules/ball_rules.h"
#include "games/twistpath/scene/templates.h"
#include "twistpath_fixture.h"

namespace twistpath::test {
namespace {

struct NextMaze {
    int level;
    int maze;
};

class NextMazeTest : public TwistpathTest, public testing::WithParamInterface<NextMaze> {};

TEST_P(NextMazeTest, ItsBlobComesUprightAndEveryBallCanRollOut) {
    StoreLevel(GetParam().level);
    Reload();
    for (int i = 0; i < GetParam().maze - 1; ++i) ClearSubLevel();
    Maze& next = MazeAt(GetParam().maze);
    EmptyMaze();
    bool sawTilt = false;
    while (Manager().CurrentMaze() < GetParam().maze || next.CurrentXRotation() != 0) {
        if (Manager().CurrentMaze() == GetParam().maze) {
            sawTilt = true;
            EXPECT_TRUE(next.BallsList().empty()) << "balls while tilted " << next.CurrentXRotation();
        }
        Step();
    }
    EXPECT_TRUE(sawTilt);
    RunSeconds(5);  // no finger: the blob falls and settles
    ASSERT_EQ(next.BallsList().size(), static_cast<size_t>(next.BallsCount()));
    // Balls may rest pressed half their radius into a wall.
    const float radius = templates::BallTuning::kRadius * BallRules::BallScale(BallRules::BlobSide(next.BallsCount()));
    const OpenSpace space(next.Layout().pieces, radius / 2);
    int shut = 0;
    for (const auto& ball : next.BallsList()) {
        const glm::vec3 at = next.transform().InverseTransformPoint(ball->transform().Position());
        if (!space.LeadsOut({at.x, at.y})) ++shut;
    }
    EXPECT_EQ(shut, 0) << "of " << next.BallsCount() << " balls";
}

INSTANTIATE_TEST_SUITE_P(Levels, NextMazeTest,
                         testing::Values(NextMaze{12, 2}, NextMaze{101, 1}, NextMaze{8, 1}, NextMaze{35, 2}));

}  // namespace
}  // namespace twistpath::test
