// Generated mazes can be cleared by a player: the watching player, through screen drags only, pours
// every maze of a polar, a square and a triangle level, and the first maze of a square level, of a hex
// level and of a 500-ball level, out within a bounded game time.

#include <gtest/gtest.h>

#include <cstdio>

#include "games/twistpath/play/game_mgr.h"
#include "games/twistpath/play/game_system.h"
#include "games/twistpath/play/maze.h"
#include "sight_pilot.h"
#include "twistpath_fixture.h"

namespace twistpath::test {
namespace {

struct ClearCase {
    const char* name;
    int level;
    int mazes;      // cleared from the top; 3 is the whole level
    float seconds;  // of game time, about a third more than the player takes today
    bool heavy;     // too slow for the sanitizer build's physics
};

class ClearTest : public TwistpathTest, public testing::WithParamInterface<ClearCase> {};

TEST_P(ClearTest, ThePlayerPoursTheMazesOut) {
    const ClearCase& c = GetParam();
#if defined(__SANITIZE_ADDRESS__)
    if (c.heavy) GTEST_SKIP() << "the longest plays are played in the default build";
#endif
    StoreLevel(c.level);
    Reload();
    SightPilot pilot;
    auto cleared = [&] {
        if (c.mazes == 3) return System().GetGameState() == GameState::finish;
        return Manager().CurrentMaze() >= c.mazes;
    };
    int frames = 0;
    for (; frames < static_cast<int>(c.seconds / kDt) && !cleared(); ++frames) {
        pilot.Touch();
        Step();
    }
    pilot.Lift();
    const Maze& maze = MazeAt(Manager().CurrentMaze());
    EXPECT_TRUE(cleared()) << "after " << c.seconds << " s: maze " << Manager().CurrentMaze() << " holds "
                           << maze.BallsList().size() << " of " << maze.BallsCount() << " balls";
    std::printf("level %d, %d maze(s) cleared in %.0f s of game time\n", c.level, c.mazes,
                static_cast<float>(frames) * kDt);
}

INSTANTIATE_TEST_SUITE_P(Levels, ClearTest,
                         testing::Values(ClearCase{"PolarLevel", 8, 3, 400, false},
                                         ClearCase{"SquareFirstMaze", 11, 1, 450, false},
                                         ClearCase{"SquareLevel", 11, 3, 540, true},
                                         ClearCase{"TriangleLevel", 12, 3, 260, false},
                                         // From 934 to 1809 s across random streams: a third over the slowest.
                                         ClearCase{"HexFirstMaze", 35, 1, 2400, true},
                                         ClearCase{"FiveHundredBallsFirstMaze", 106, 1, 460, true}),
                         [](const testing::TestParamInfo<ClearCase>& info) { return info.param.name; });

}  // namespace
}  // namespace twistpath::test
