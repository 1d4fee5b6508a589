// The real executable, replayed from the launcher into Tintroll: levels painted by swipes, the
// victory panel tapped, a theme chosen on the themes screen, and back to the menu through the back
// button's place on the screen.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/arcade_run.h"

namespace {

class ArcadeReplay : public arcade_run::ArcadeRunTest {
protected:
    ArcadeReplay() : ArcadeRunTest({ARCADE_BINARY, "tintroll-replay"}) {}

    // The arguments that play `script`, written to `file`, at 30 frames a second and dump what it left.
    std::string Playing(const std::string& file, const char* script) {
        const std::string replay = Dir(file);
        std::ofstream(replay) << script;
        return "--headless --dt 0.0333 --replay " + replay + " --dump-scene --dump-prefs";
    }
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
    const std::string common = Playing("replay.txt", kReplay);

    const std::string before = RunArcade(common + " --frames 340 --data-dir " + Dir("a"));
    EXPECT_EQ(before.rfind("_GameScene\n", 0), 0u) << before.substr(0, 200);
    EXPECT_NE(before.find("\nGrid 01_first_slide\tactive"), std::string::npos);
    EXPECT_EQ(before.find("CurrentLevel\tint\t1"), std::string::npos);

    const std::string won = RunArcade(common + " --frames 380 --data-dir " + Dir("b"));
    EXPECT_EQ(won.rfind("_GameScene\n", 0), 0u) << won.substr(0, 200);
    EXPECT_NE(won.find("CurrentLevel\tint\t1"), std::string::npos) << "level 1 was painted";
    EXPECT_NE(won.find("Level 1 completed!"), std::string::npos);

    const std::string back = RunArcade(common + " --frames 600 --data-dir " + Dir("c"));
    EXPECT_EQ(back.rfind("MainMenu\n", 0), 0u) << back.substr(0, 200);
    EXPECT_NE(back.find("CurrentLevel\tint\t1"), std::string::npos) << "the profile kept the level";
}

// Level 2 is a U upside down, entered at the foot of its left leg: up, right, down. A tap anywhere
// on the victory panel goes on. Then the settings, the themes screen, the worm theme (the level
// starts again in it), and back: a tap on the loading screen opens the menu.
constexpr const char* kTwoLevelsAndATheme = R"(# launcher -> levels 1 and 2 -> worm theme -> BackMM
320 click PlayTintrollBallp
335 down 0.5 0.5
336 move 0.5 0.55
337 move 0.5 0.6
338 up 0.5 0.6
348 down 0.5 0.5
349 move 0.6 0.5
350 move 0.7 0.5
351 up 0.7 0.5
400 tap 0.5 0.6
430 down 0.5 0.5
431 move 0.5 0.55
432 move 0.5 0.6
433 up 0.5 0.6
448 down 0.5 0.5
449 move 0.6 0.5
450 move 0.7 0.5
451 up 0.7 0.5
466 down 0.5 0.6
467 move 0.5 0.55
468 move 0.5 0.5
469 up 0.5 0.5
520 tap 0.5 0.6
550 click SettingsButton
570 click Themes
590 click Theme_worm
630 tap 0.097 0.945
760 tap 0.5 0.5
)";

TEST_F(ArcadeReplay, WinsTwoLevelsBySwipesSwitchesThemeAndReturnsWithBackMM) {
    const std::string common = Playing("themes.txt", kTwoLevelsAndATheme);

    const std::string second = RunArcade(common + " --frames 500 --data-dir " + Dir("second"));
    EXPECT_NE(second.find("Level 2 completed!"), std::string::npos) << "level 2 was painted";
    EXPECT_NE(second.find("CurrentLevel\tint\t2"), std::string::npos);

    const std::string themed = RunArcade(common + " --frames 615 --data-dir " + Dir("themed"));
    EXPECT_EQ(themed.rfind("_GameScene\n", 0), 0u) << themed.substr(0, 200);
    EXPECT_NE(themed.find("StoredThemeId\tstring\tworm"), std::string::npos);
    EXPECT_NE(themed.find("\nPlayer/Worm\tactive"), std::string::npos) << "the level plays in the worm theme";
    EXPECT_NE(themed.find("Level 3"), std::string::npos);

    const std::string back = RunArcade(common + " --frames 900 --data-dir " + Dir("back"));
    EXPECT_EQ(back.rfind("MainMenu\n", 0), 0u) << back.substr(0, 200);
    EXPECT_NE(back.find("CurrentLevel\tint\t2"), std::string::npos);
}

}  // namespace
