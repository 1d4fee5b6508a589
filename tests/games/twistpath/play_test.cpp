// The game played only through replayed drags, with its own physics and timing.

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "games/twistpath/play/game_mgr.h"
#include "games/twistpath/play/game_system.h"
#include "games/twistpath/play/level_mgr.h"
#include "games/twistpath/play/maze.h"
#include "games/twistpath/pool/pool.h"
#include "games/twistpath/rules/stored_records.h"
#include "twistpath_fixture.h"

namespace twistpath::test {
namespace {

TEST_F(TwistpathTest, FirstLevelOpensAtHomeWithTheBlobInTheTopMaze) {
    EXPECT_EQ(System().GetGameState(), GameState::home);
    EXPECT_EQ(Levels().GetLevel(), 1);
    EXPECT_EQ(MazeAt(0).BallsList().size(), 100u);
    EXPECT_TRUE(MazeAt(0).IsActive());
    EXPECT_FALSE(MazeAt(1).IsActive());
    EXPECT_TRUE(IsShown("Canvas/StartMenu"));
    EXPECT_FALSE(IsShown("Canvas/GameMenu"));
    EXPECT_TRUE(IsShown("Canvas/Bar/BackMMHolder/BackMM"));
}

TEST_F(TwistpathTest, DraggingRoundTheCentrePoursTheBallsOutAndClearsTheLevel) {
    Circle(1, 0.5f);
    EXPECT_EQ(System().GetGameState(), GameState::game);
    EXPECT_TRUE(IsShown("Canvas/GameMenu"));
    EXPECT_LT(MazeAt(0).TargetRotation(), -90);  // a clockwise drag turns the maze clockwise

    ASSERT_TRUE(PlayLevel(240)) << "balls left in maze " << Manager().CurrentMaze() << ": "
                                << MazeAt(Manager().CurrentMaze()).BallsList().size();
    EXPECT_EQ(Levels().GetProgress(), 3);
    EXPECT_EQ(Levels().GetLevel(), 2);
    EXPECT_EQ(engine::Prefs::GetInt(StoredRecords::kLevel), 2);
    // Every ball of the three mazes scored at least the level once.
    EXPECT_GE(Levels().GetScore(), 300);
    EXPECT_EQ(engine::Prefs::GetInt(StoredRecords::kBestScore), Levels().GetScore());
    EXPECT_TRUE(IsShown("Canvas/FinishMenu"));
}

}  // namespace
}  // namespace twistpath::test
