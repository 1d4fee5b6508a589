// Drives the real executable through the launcher with a replay: the launch road into the menu, a
// game entry, the way back, and the first-launch flag stored as 0.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/arcade_run.h"

namespace {

namespace fs = std::filesystem;
using arcade_run::RunResult;

class ArcadeLauncher : public arcade_run::ArcadeRunTest {
protected:
    ArcadeLauncher() : ArcadeRunTest({ARCADE_BINARY, "arcade-launcher"}) {}
};

TEST_F(ArcadeLauncher, AReplayGoesIntoTheMenuIntoAGameAndBack) {
    fs::path replay = dir_ / "road.txt";
    std::ofstream(replay) << "# the splash (4 s) and the loading screen (5 s) take 540 frames at 60 fps\n"
                             "560 click PlaySnake\n"
                             "620 click BackMM\n"
                             "# the back screen takes a touch from 3 s on\n"
                             "830 tap 0.5 0.5\n";
    // The scene each run ends in, by how many frames it runs.
    auto sceneAfter = [&](int frames, const std::string& data) {
        RunResult run =
            RunArcade({"--headless", "--frames", std::to_string(frames), "--data-dir", (dir_ / data).string(),
                       "--replay", replay.string(), "--set",
                       "launcher.list_url=http://127.0.0.1:9/promo-list", "--dump-scene", "--dump-prefs"});
        EXPECT_EQ(run.exitCode, 0);
        return run;
    };
    EXPECT_EQ(sceneAfter(550, "a").out.rfind("MainMenu\n", 0), 0u);
    EXPECT_EQ(sceneAfter(600, "b").out.rfind("scene_Coilrun\n", 0), 0u);
    EXPECT_EQ(sceneAfter(700, "c").out.rfind("LoadingBackMM\n", 0), 0u);
    RunResult full = sceneAfter(870, "d");
    EXPECT_EQ(full.out.rfind("MainMenu\n", 0), 0u) << full.out.substr(0, 200);
    EXPECT_NE(full.out.find("FIRSTTIMETOPLAYZZZ\tint\t0"), std::string::npos);
}

}  // namespace
