// The real executable, replayed from the launcher into Tintroll: level 1 painted by two swipes, and
// back to the menu through the back button's place on the screen.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/arcade_run.h"

namespace {

class ArcadeReplay : public arcade_run::ArcadeRunTest {
protected:
    ArcadeReplay() : ArcadeRunTest({ARCADE_BINARY, "tintroll-replay"}) {}
};

// At 30 frames a second the menu is up before frame 300. Level 1 is an L: up, then right. Each swipe
// drags a tenth of the screen's height; the back button sits in the top left corner.
constexpr const char* kReplay = R"(# launcher -> Tintroll -> level 1 by swipes -> BackMM -> menu
320 click PlayTintrollBallp
335 down 0.5 0.5
336 move 0.5 0.55
337 move 0.5 0.6
338 up 0.5 0.6
348 down 0.5 0.5
349 move 0.6 0.5
350 move 0.7 0.5
351 up 0.7 0.5
390 tap 0.097 0.945
520 tap 0.5 0.5
)";

TEST_F(ArcadeReplay, FromTheLauncherPaintsLevelOneBySwipesAndReturnsWithBackMM) {
    const std::string replay = Dir("replay.txt");
    std::ofstream(replay) << kReplay;
    const std::string common = "--headless --dt 0.0333 --replay " + replay + " --dump-scene --dump-prefs";

    const std::string before = RunArcade(common + " --frames 340 --data-dir " + Dir("a"));
    EXPECT_EQ(before.rfind("_GameScene\n", 0), 0u) << before.substr(0, 200);
    EXPECT_NE(before.find("\nGrid 01_first_slide\tactive"), std::string::npos);
    EXPECT_EQ(before.find("CurrentLevel\tint\t1"), std::string::npos);

    const std::string won = RunArcade(common + " --frames 380 --data-dir " + Dir("b"));
    EXPECT_EQ(won.rfind("_GameScene\n", 0), 0u) << won.substr(0, 200);
    EXPECT_NE(won.find("CurrentLevel\tint\t1"), std::string::npos) << "level 1 was painted";
    EXPECT_NE(won.find("\nCanvas/SafeArea/Victory\tactive"), std::string::npos);

    const std::string back = RunArcade(common + " --frames 600 --data-dir " + Dir("c"));
    EXPECT_EQ(back.rfind("MainMenu\n", 0), 0u) << back.substr(0, 200);
    EXPECT_NE(back.find("CurrentLevel\tint\t1"), std::string::npos) << "the profile kept the level";
}

}  // namespace
