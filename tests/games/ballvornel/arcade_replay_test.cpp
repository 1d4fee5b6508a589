// The real executable, replayed from the launcher into BallVornel: a tap on the play field to start, the
// swipes that roll the ball through every shape of level 1, and back to the menu with BackMM.

#include <gtest/gtest.h>

#include <string>

#include "support/arcade_run.h"

namespace {

class ArcadeReplay : public arcade_run::ArcadeRunTest {
protected:
    ArcadeReplay() : ArcadeRunTest({ARCADE_BINARY, "ballvornel-replay"}) {}
};

TEST_F(ArcadeReplay, FromTheLauncherSwipesClearTheFirstLevelAndBackMMReturns) {
    std::string replay =
        std::string(ARCADE_SOURCE_DIR) + "/tests/games/ballvornel/data/clear_level_one.replay";
    std::string common = "--headless --size 540x960 --dt 0.016666667 --replay " + replay + " --dump-scene";

    std::string inGame = RunArcade(common + " --frames 700 --data-dir " + Dir("a"));
    EXPECT_EQ(inGame.rfind("GameMain\n", 0), 0u) << inGame.substr(0, 200);
    EXPECT_NE(inGame.find("\nPlayerBody1\tactive"), std::string::npos) << "a ball is in play";
    EXPECT_EQ(inGame.find("\nCanvas/IdleUI\tactive"), std::string::npos) << "the start menu has gone";

    std::string cleared = RunArcade(common + " --frames 1320 --dump-prefs --data-dir " + Dir("b"));
    EXPECT_NE(cleared.find("levelballvornel\tint\t2"), std::string::npos) << "level 1 was cleared";
    EXPECT_NE(cleared.find("\nResultCanvas/Result\tactive"), std::string::npos) << "the result screen is up";

    std::string back = RunArcade(common + " --frames 1700 --data-dir " + Dir("c"));
    EXPECT_EQ(back.rfind("MainMenu\n", 0), 0u) << back.substr(0, 200);
}

}  // namespace
