// Twistpath's screens at the generated levels and at a finish, which no replay reaches from a fresh
// start, checked by the layout check's rules at the three shapes: the level caption with its longer
// numbers, the polar, square and hex mazes whole at the sides, the finish menu's dim.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/render/screen.h"
#include "games/screen_layout.h"
#include "games/twistpath/play/game_mgr.h"
#include "games/twistpath/play/game_system.h"
#include "games/twistpath/play/maze.h"
#include "twistpath_fixture.h"

namespace twistpath::test {
namespace {

using games_test::LayoutShape;

struct LevelCase {
    const char* name;
    int level;
};

// A polar, a square and a hex maze.
const LevelCase kMazes[] = {{"Polar13", 13}, {"Square21", 21}, {"Hex35", 35}};
const LevelCase kLongCaption[] = {{"Polar103", 103}};

class ScreensLayout : public TwistpathTest,
                      public ::testing::WithParamInterface<std::tuple<LayoutShape, LevelCase>> {
protected:
    ScreensLayout() {
        games_test::UseShape(std::get<0>(GetParam()));
        games_test::ShowLauncherStrips();
        StoreLevel(std::get<1>(GetParam()).level);
        Reload();
    }
};

class AtHome : public ScreensLayout {};
class InPlay : public ScreensLayout {};

TEST_P(AtHome, NothingHiddenOrCut) {
    RunSeconds(1);  // the maze has turned upright
    ASSERT_EQ(System().GetGameState(), GameState::home);
    EXPECT_EQ(games_test::LayoutFaults(), "");
}

TEST_P(InPlay, TheLastMazeAndTheFinish) {
    Circle(0.5f, 0.25f);
    ASSERT_EQ(System().GetGameState(), GameState::game);
    ClearSubLevel();
    ClearSubLevel();
    RunSeconds(1);
    EXPECT_EQ(games_test::LayoutFaults(), "") << "in the last maze";
    EmptyMaze();
    RunSeconds(0.3f + 1.5f + 2.5f);
    ASSERT_EQ(System().GetGameState(), GameState::finish);
    EXPECT_EQ(games_test::LayoutFaults(), "") << "at the finish";
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<LayoutShape, LevelCase>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Mazes, AtHome,
                         ::testing::Combine(::testing::ValuesIn(games_test::kLayoutShapes),
                                            ::testing::ValuesIn(kMazes)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(LongCaption, AtHome,
                         ::testing::Combine(::testing::ValuesIn(games_test::kLayoutShapes),
                                            ::testing::ValuesIn(kLongCaption)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Mazes, InPlay,
                         ::testing::Combine(::testing::ValuesIn(games_test::kLayoutShapes),
                                            ::testing::ValuesIn(kMazes)),
                         CaseName);

}  // namespace
}  // namespace twistpath::test
