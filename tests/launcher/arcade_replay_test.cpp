// Drives the real executable through the launcher with a replay: the launch road into the menu, a
// game entry, the way back, and the first-launch flag stored as 0.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string out;
};

// Runs the binary with an argument vector (no shell), collecting its standard output.
RunResult RunArcade(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string binary = ARCADE_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    RunResult result;
    if (pipe(pipeFds) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return result;
    }
    std::array<char, 4096> buffer{};
    ssize_t n;
    while ((n = read(pipeFds[0], buffer.data(), buffer.size())) > 0) result.out.append(buffer.data(), n);
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class ArcadeLauncher : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("arcade-launcher-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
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
