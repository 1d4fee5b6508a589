// The real executable, replayed from the launcher into Twistpath, drags that pour most of the first
// maze out, and back with BackMM.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "support/arcade_run.h"

namespace {

class ArcadeReplay : public arcade_run::ArcadeRunTest {
protected:
    ArcadeReplay() : ArcadeRunTest({ARCADE_BINARY, "twistpath-replay"}) {}
};

// At 30 frames a second the start-up screens reach the menu before frame 300. Each turn drags a
// finger round the centre for 0.4 s, then lets the balls run for a second; the fifth turns go back.
std::string Replay(int untilFrame) {
    std::ostringstream out;
    out << "320 click PlayTwistpath\n";
    const float aspect = 16.0f / 9.0f;  // the default window is portrait 9:16
    float angle = 0;
    int frame = 340;
    for (int turn = 0; frame < untilFrame; ++turn) {
        const float way = (turn / 5) % 2 ? -1.0f : 1.0f;
        auto at = [&] {
            std::ostringstream p;
            p << 0.5f + 0.22f * aspect * std::sin(angle) << " " << 0.5f + 0.22f * std::cos(angle);
            return p.str();
        };
        out << frame << " down " << at() << "\n";
        for (int k = 0; k < 12; ++k) {
            angle += way * 0.12f * 6.2831853f / 30;
            out << ++frame << " move " << at() << "\n";
        }
        out << ++frame << " up " << at() << "\n";
        frame += 33;
    }
    out << untilFrame + 20 << " click BackMM\n" << untilFrame + 140 << " tap 0.5 0.5\n";
    return out.str();
}

TEST_F(ArcadeReplay, FromTheLauncherIntoTheMazeAndBackWithBackMM) {
    constexpr int kPlayUntil = 1000;
    std::string replay = Dir("replay.txt");
    std::ofstream(replay) << Replay(kPlayUntil);
    std::string common = "--headless --dt 0.0333 --replay " + replay + " --dump-scene --dump-prefs";

    std::string inGame =
        RunArcade(common + " --frames " + std::to_string(kPlayUntil) + " --data-dir " + Dir("a"));
    EXPECT_EQ(inGame.rfind("Twistpath\n", 0), 0u) << inGame.substr(0, 200);
    EXPECT_NE(inGame.find("\nCanvas/GameMenu\tactive"), std::string::npos) << "the drags started the game";
    // Most of the first maze poured out: each ball scores level 1's point, and the game shows the sum.
    const auto best = inGame.find("BestScore\tint\t");
    ASSERT_NE(best, std::string::npos) << "balls that left scored";
    const int stored = std::stoi(inGame.substr(best + 14));
    EXPECT_GE(stored, 50);
    const std::string shown = "\nCanvas/GameMenu/Score\tactive\tengine::ui::RectTransform,engine::ui::Text\t\"";
    const auto score = inGame.find(shown);
    ASSERT_NE(score, std::string::npos);
    EXPECT_EQ(std::stoi(inGame.substr(score + shown.size())), stored);

    std::string back =
        RunArcade(common + " --frames " + std::to_string(kPlayUntil + 200) + " --data-dir " + Dir("b"));
    EXPECT_EQ(back.rfind("MainMenu\n", 0), 0u) << back.substr(0, 200);
}

}  // namespace
