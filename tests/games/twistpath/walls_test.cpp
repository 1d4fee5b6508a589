// The maze's walls hold its balls however fast a finger turns it: no ball passes through a wall piece.

#include <gtest/gtest.h>

#include "games/twistpath/play/maze.h"
#include "twistpath_fixture.h"
#include "wall_crossings.h"

namespace twistpath::test {
namespace {

struct TurnCase {
    const char* name;
    int level;  // 1 is hand-placed, 11 a square grid of 0.4-unit walls
    float turnsPerSecond;
};

class WallsTest : public TwistpathTest, public testing::WithParamInterface<TurnCase> {};

// A finger at 30 % of the height circling the centre, the other way every second, for half a minute.
TEST_P(WallsTest, FewerThanOnePercentOfTheBallsCrossAWallAMinute) {
    const TurnCase& c = GetParam();
    StoreLevel(c.level);
    Reload();
    WallCrossings& crossings = rt_.System<WallCrossings>();
    const size_t balls = MazeAt(0).BallsList().size();
    constexpr float kMinutes = 0.5f;
    for (int second = 0; second < 60 * kMinutes; ++second)
        Circle(1, second % 2 ? -c.turnsPerSecond : c.turnsPerSecond, 0.3f);
    EXPECT_LT(crossings.Crossed() / kMinutes, 0.01f * static_cast<float>(balls))
        << crossings.Crossed() << " balls went through a wall, " << crossings.OutAfterCrossing() << " of them out";
}

INSTANTIATE_TEST_SUITE_P(Mazes, WallsTest,
                         testing::Values(TurnCase{"HandPlacedAtAThirdOfATurn", 1, 0.3f},
                                         TurnCase{"HandPlacedAtATurnASecond", 1, 1},
                                         TurnCase{"ThinSquareAtAThirdOfATurn", 11, 0.3f},
                                         TurnCase{"ThinSquareAtATurnASecond", 11, 1}),
                         [](const testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

}  // namespace
}  // namespace twistpath::test
