// The real executable, replayed from the launcher into Coilrun: a tap starts the climb, a drag
// steers it, the snake scores on the first barrage and dies there, the continue offer is declined,
// and BackMM leads back to the menu.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/arcade_run.h"

namespace {

class ArcadeReplay : public arcade_run::ArcadeRunTest {
protected:
    ArcadeReplay() : ArcadeRunTest({ARCADE_BINARY, "coilrun-replay"}) {}
};

// At 30 frames a second the start-up screens reach the menu before frame 300.
constexpr const char* kReplay =
    R"(# launcher -> Coilrun -> a drag -> lost on the first barrage -> no continue -> BackMM -> menu
300 ad video-ready
320 click PlaySnake
350 tap 0.5 0.6
360 down 0.5 0.3
380 move 0.42 0.3
400 move 0.58 0.3
420 move 0.5 0.3
440 up 0.5 0.3
720 click NoThanks
760 click BackMM
890 tap 0.5 0.5
)";

TEST_F(ArcadeReplay, FromTheLauncherThroughAPlayAndADeclinedContinueBackWithBackMM) {
    std::string replay = Dir("replay.txt");
    std::ofstream(replay) << kReplay;
    std::string common = "--headless --seed 1 --dt 0.0333 --replay " + replay + " --dump-scene --dump-prefs";

    std::string play = RunArcade(common + " --frames 420 --data-dir " + Dir("a"));
    EXPECT_EQ(play.rfind("scene_Coilrun\n", 0), 0u) << play.substr(0, 200);
    EXPECT_NE(play.find("\nCanvas/SafeArea/States/Play\tactive"), std::string::npos) << "the tap started the climb";

    std::string offer = RunArcade(common + " --frames 700 --data-dir " + Dir("b"));
    EXPECT_NE(offer.find("\nCanvas/SafeArea/States/GameOver\tactive"), std::string::npos);
    EXPECT_NE(offer.find("\nCanvas/SafeArea/Continue/ContinueOffer\tactive"), std::string::npos)
        << "a video is ready, so the continue is offered";
    EXPECT_NE(offer.find("BestScore\tint\t"), std::string::npos) << "the snake scored on the barrage";
    EXPECT_EQ(offer.find("BestScore\tint\t0\n"), std::string::npos);

    std::string declined = RunArcade(common + " --frames 740 --data-dir " + Dir("c"));
    EXPECT_NE(declined.find("\nCanvas/SafeArea/Continue/ContinueOffer\tinactive"), std::string::npos);
    EXPECT_NE(declined.find("RateManager_OpportunityCount2\tint\t1"), std::string::npos)
        << "the declined offer confirmed the game over";
    EXPECT_NE(declined.find("TenjinManager_GamePlayedCount\tint\t1"), std::string::npos);

    std::string back = RunArcade(common + " --frames 970 --data-dir " + Dir("d"));
    EXPECT_EQ(back.rfind("MainMenu\n", 0), 0u) << back.substr(0, 200);
}

}  // namespace
