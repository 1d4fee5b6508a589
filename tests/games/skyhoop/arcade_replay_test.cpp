// The real executable, replayed from the launcher into Skyhoop: a run flown by taps, and back with BackMM.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/arcade_run.h"

namespace {

// The dump's line of that object, which ends with the "shown" or "hidden" of a page.
std::string LineOf(const std::string& dump, const std::string& path) {
    size_t at = dump.find("\n" + path + "\t");
    if (at == std::string::npos) return {};
    size_t end = dump.find('\n', at + 1);
    return dump.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
}

class ArcadeReplay : public arcade_run::ArcadeRunTest {
protected:
    ArcadeReplay() : ArcadeRunTest({ARCADE_BINARY, "skyhoop-replay"}) {}
};

// At 30 frames a second: the start-up screens reach the menu before frame 300. The game opens in
// its menu; the play button sets up a run, a tap starts it, and with the layout of seed 3 the next
// taps drop the ball cleanly through the first hoop (a swish: 2 points) before it falls; the
// continue offer's decline ends the run.
constexpr const char* kReplay = R"(# launcher -> Skyhoop -> one swish -> decline -> BackMM -> menu
320 click PlaySkyhoop
345 click MainMenu/Play
355 tap 0.5 0.6
368 tap 0.5 0.6
374 tap 0.5 0.6
381 tap 0.5 0.6
490 click NoThanks
520 click BackMM
640 tap 0.5 0.5
)";

TEST_F(ArcadeReplay, FromTheLauncherIntoSkyhoopAndBackWithBackMM) {
    std::string replay = Dir("replay.txt");
    std::ofstream(replay) << kReplay;
    std::string common = "--headless --dt 0.0333 --seed 3 --replay " + replay + " --dump-scene";

    std::string inGame = RunArcade(common + " --frames 415 --data-dir " + Dir("a"));
    EXPECT_EQ(inGame.rfind("Main\n", 0), 0u) << inGame.substr(0, 200);
    EXPECT_NE(inGame.find("\nWingball\tactive"), std::string::npos) << "the ball is in play";
    EXPECT_NE(inGame.find("\nSYSTEM_OBJECT0\t"), std::string::npos);
    EXPECT_TRUE(LineOf(inGame, "Canvas/SafeArea/Menu").ends_with("\"hidden\"")) << "the menu has gone";
    EXPECT_TRUE(LineOf(inGame, "Canvas/SafeArea/Game").ends_with("\"shown\"")) << "the play overlay is up";
    EXPECT_TRUE(LineOf(inGame, "Canvas/SafeArea/Score/Value").ends_with("\"2\"")) << "the swish is scored";
    EXPECT_EQ(inGame.find("\nCanvas/SafeArea/Score/Cross\tactive"), std::string::npos) << "still flying";

    std::string back = RunArcade(common + " --frames 700 --dump-prefs --data-dir " + Dir("b"));
    EXPECT_EQ(back.rfind("MainMenu\n", 0), 0u) << back.substr(0, 200);
    EXPECT_EQ(back.find("\nSYSTEM_OBJECT0\t"), std::string::npos) << "the game's system objects are gone";
    EXPECT_NE(back.find("Games Played\tint\t1\n"), std::string::npos) << "the run was counted";
    EXPECT_NE(back.find("Total Hoops Passed\tint\t1\n"), std::string::npos);
    EXPECT_NE(back.find("Last Score\tint\t2\n"), std::string::npos) << "the ended run stored its score";
}

}  // namespace
