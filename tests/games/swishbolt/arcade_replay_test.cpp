// The real executable, replayed from the launcher into Swishbolt, a few throws, and back with BackMM.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/arcade_run.h"

namespace {

// The base class is given the path of the built executable and a name for this replay.
class ArcadeReplay : public arcade_run::ArcadeRunTest {
protected:
    ArcadeReplay() : ArcadeRunTest({ARCADE_BINARY, "swishbolt-replay"}) {}
};

// At 30 frames a second: the start-up screens reach the menu before frame 300.
constexpr const char* kReplay = R"(# launcher -> Swishbolt -> a few throws -> pause, quit -> BackMM -> menu
320 click PlaySwishbolt
345 click Play
360 tap 0.5 0.2
375 tap 0.5 0.2
390 tap 0.5 0.2
405 tap 0.5 0.2
420 tap 0.5 0.2
460 click Pause
470 click Quit
500 click BackMM
620 tap 0.5 0.5
)";

// The same replay runs twice, each time from the start and with its own data directory, so nothing
// stored by the first run reaches the second.
TEST_F(ArcadeReplay, FromTheLauncherIntoAGameAndBackWithBackMM) {
    std::string replay = Dir("replay.txt");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // executable opens it.
    std::ofstream(replay) << kReplay;
    std::string common = "--headless --dt 0.0333 --replay " + replay + " --dump-scene";

    // Frame 430 falls after the last throw at 420 and before the pause at 460.
    std::string inGame = RunArcade(common + " --frames 430 --data-dir " + Dir("a"));
    EXPECT_EQ(inGame.rfind("Scene\n", 0), 0u) << inGame.substr(0, 200);
    EXPECT_NE(inGame.find("\nBall\tactive"), std::string::npos) << "a ball is in play";
    EXPECT_EQ(inGame.find("\nCanvas/Home\tactive"), std::string::npos) << "the home screen has gone";

    // By frame 690 the game has been quit, BackMM clicked and the menu tapped.
    std::string back = RunArcade(common + " --frames 690 --dump-prefs --data-dir " + Dir("b"));
    EXPECT_EQ(back.rfind("MainMenu\n", 0), 0u) << back.substr(0, 200);
    EXPECT_NE(back.find("Skin\tstring\tDEFAULT"), std::string::npos) << "the game stored its skin";
    EXPECT_EQ(back.find("best\t"), std::string::npos) << "a run quit from the pause stores no best";
}

}  // namespace
