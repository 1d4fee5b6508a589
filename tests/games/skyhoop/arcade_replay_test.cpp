// The real executable, replayed from the launcher into Skyhoop: a run flown by taps, and back with BackMM.

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string RunArcade(const std::string& args) {
    std::string command = std::string(ARCADE_BINARY) + " " + args + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    pclose(pipe);
    return out;
}

class ArcadeReplay : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("skyhoop-replay-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        if (!fs::exists(ARCADE_BINARY)) GTEST_SKIP() << "the arcade binary is not built";
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Dir(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

// At 30 frames a second: the start-up screens reach the menu before frame 300. The game opens in
// its menu; a tap sets up a run, the next starts it, and taps keep the ball up until it falls;
// a tap on the continue offer ends the run.
constexpr const char* kReplay = R"(# launcher -> Skyhoop -> a short flight -> decline -> BackMM -> menu
320 click PlaySkyhoop
345 tap 0.5 0.6
355 tap 0.5 0.6
368 tap 0.5 0.6
381 tap 0.5 0.6
394 tap 0.5 0.6
490 tap 0.5 0.6
520 click BackMM
640 tap 0.5 0.5
)";

TEST_F(ArcadeReplay, FromTheLauncherIntoSkyhoopAndBackWithBackMM) {
    std::string replay = Dir("replay.txt");
    std::ofstream(replay) << kReplay;
    std::string common = "--headless --dt 0.0333 --replay " + replay + " --dump-scene";

    std::string inGame = RunArcade(common + " --frames 400 --data-dir " + Dir("a"));
    EXPECT_EQ(inGame.rfind("Main\n", 0), 0u) << inGame.substr(0, 200);
    EXPECT_NE(inGame.find("\nWingball\tactive"), std::string::npos) << "the ball is in play";
    EXPECT_NE(inGame.find("\nSYSTEM_OBJECT0\t"), std::string::npos);
    EXPECT_EQ(inGame.find("\nCanvas/SafeArea/Menu\tactive"), std::string::npos) << "the menu has gone";

    std::string back = RunArcade(common + " --frames 700 --dump-prefs --data-dir " + Dir("b"));
    EXPECT_EQ(back.rfind("MainMenu\n", 0), 0u) << back.substr(0, 200);
    EXPECT_EQ(back.find("\nSYSTEM_OBJECT0\t"), std::string::npos) << "the game's system objects are gone";
    EXPECT_NE(back.find("Games Played\tint\t1"), std::string::npos) << "the run was counted";
    EXPECT_NE(back.find("Last Score\tint\t"), std::string::npos) << "the ended run stored its score";
}

}  // namespace
