// The real executable, replayed from the launcher into Floatara: a play the balloon loses, the
// continue by a paid video, a second loss into the results, and back with BackMM.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/arcade_run.h"

namespace {

class ArcadeReplay : public arcade_run::ArcadeRunTest {
protected:
    ArcadeReplay() : ArcadeRunTest({ARCADE_BINARY, "floatara-replay"}) {}
};

// At 30 frames a second: the start-up screens reach the menu before frame 300. Nobody guards the
// balloon, so each play ends in the first section.
constexpr const char* kReplay =
    R"(# launcher -> Floatara -> lost -> continue -> lost -> results -> BackMM -> menu
300 ad video-ready
320 click PlayFloatara
350 click StartButton
720 click Watch
730 ad reward
1020 click BackMM
1150 tap 0.5 0.5
)";

TEST_F(ArcadeReplay, FromTheLauncherThroughAContinueAndBackWithBackMM) {
    std::string replay = Dir("replay.txt");
    std::ofstream(replay) << kReplay;
    std::string common = "--headless --seed 1 --dt 0.0333 --replay " + replay + " --dump-scene --dump-prefs";

    std::string offer = RunArcade(common + " --frames 700 --data-dir " + Dir("a"));
    EXPECT_EQ(offer.rfind("FloataraGame\n", 0), 0u) << offer.substr(0, 200);
    EXPECT_NE(offer.find("\nCanvas/Contiune\tactive"), std::string::npos)
        << "the balloon burst and a video is ready";

    std::string continued = RunArcade(common + " --frames 760 --data-dir " + Dir("b"));
    EXPECT_NE(continued.find("\nCanvas/SafeArea/StartButton\tinactive"), std::string::npos)
        << "the continue starts play at once";
    EXPECT_NE(continued.find("attempt\tint\t2"), std::string::npos);

    std::string results = RunArcade(common + " --frames 1000 --data-dir " + Dir("c"));
    EXPECT_NE(results.find("\nCanvas/SafeArea/Restart\tactive"), std::string::npos) << "no second offer";

    std::string back = RunArcade(common + " --frames 1230 --data-dir " + Dir("d"));
    EXPECT_EQ(back.rfind("MainMenu\n", 0), 0u) << back.substr(0, 200);
    EXPECT_NE(back.find("best\tint\t"), std::string::npos) << "the run stored its best";
}

}  // namespace
