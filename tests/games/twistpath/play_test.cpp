// The game played only through replayed drags, with its own physics and timing.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "games/twistpath/play/game_mgr.h"
#include "games/twistpath/play/game_system.h"
#include "games/twistpath/play/level_mgr.h"
#include "games/twistpath/play/maze.h"
#include "games/twistpath/pool/pool.h"
#include "games/twistpath/rules/stored_records.h"
#include "games/twistpath/twistpath.h"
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

// The balls' start and jitter come from the random stream: the level clears whatever it draws.
class PouringTest : public TwistpathTest, public testing::WithParamInterface<uint32_t> {};

TEST_P(PouringTest, DraggingRoundTheCentrePoursTheBallsOutAndClearsTheLevel) {
    engine::Random::Seed(GetParam());
    Reload();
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

INSTANTIATE_TEST_SUITE_P(Seeds, PouringTest, testing::Values(5u, 1u, 7u));

// Draws that fail as the layout is built, as a failed allocation would.
class FailingDraws final : public DrawSource {
public:
    void Seed(uint32_t) override { throw std::runtime_error("no draws to be had"); }
    int Range(int lo, int) override { return lo; }
};

TEST_F(TwistpathTest, ALevelThatCannotBeBuiltNeverCountsAsCleared) {
    engine::SceneManager::LoadScene(kSceneName);
    Step(1);  // built; its first frame builds the level
    FailingDraws failing;
    for (int i = 0; i < 3; ++i) MazeAt(i).UseDraws(&failing);
    Step(1);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "level 1 sub-level 0 could not be built"));
    EXPECT_FALSE(Manager().IsActive());
    Circle(2, 0.5f);
    RunSeconds(20);
    EXPECT_EQ(Levels().GetProgress(), 0);
    EXPECT_EQ(Levels().GetLevel(), 1);
    EXPECT_FALSE(engine::Prefs::HasKey(StoredRecords::kLevel));
    EXPECT_FALSE(IsShown("Canvas/FinishMenu"));
    for (int i = 0; i < 3; ++i) MazeAt(i).UseDraws(nullptr);
}

}  // namespace
}  // namespace twistpath::test
