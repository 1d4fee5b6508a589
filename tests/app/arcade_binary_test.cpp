// Drives the real executable the way replays and CI do.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// An exit code of -1 means the command could not be started or did not end by a normal exit, so it
// cannot match a code the tests expect.
struct RunResult {
    int exitCode;
    std::string out;
};

// keepErrors: what the program writes to stderr comes after its standard output. environment: words
// for env(1) that change the run's environment, such as "-u DISPLAY".
RunResult RunArcade(const std::string& args, bool keepErrors = false, const std::string& environment = "") {
    // The shell splits this string, which lets one `args` carry several flags. Nothing is quoted,
    // so paths passed in must not contain spaces.
    std::string command = (environment.empty() ? "" : "env " + environment + " ") + ARCADE_BINARY + " " +
                          args + (keepErrors ? " 2>&1" : " 2>/dev/null");
    RunResult result{-1, {}};
    // A pipe that fails to open leaves the -1 and the empty output in place, and the caller's own
    // expectations then fail.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    // Called only after the output is read to its end. Waiting first could hang, with the child
    // blocked on a full pipe.
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Gives each test an empty folder of its own. The process id and the test name are both in the
// path, so tests run in parallel do not share stored data.
class ArcadeBinary : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("arcade-bin-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process id would bring old preferences
        // into the counts.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path reaches the program.
        std::ofstream(p) << text;
        return p.string();
    }
    fs::path dir_;
};

TEST_F(ArcadeBinary, ReplayTapsAreStoredAndDumpedAcrossRuns) {
    std::string replay = Write("taps.txt", "# two taps\n5 tap 0.5 0.5\n20 tap 0.2 0.8\n");
    // Both runs use the same data folder, which is what carries the count over: 0 + 2 taps after
    // the first, 2 + 2 after the second.
    std::string common = "--headless --scene Demo --frames 40 --data-dir " + (dir_ / "data").string();
    RunResult first = RunArcade(common + " --replay " + replay + " --dump-prefs");
    // An assertion, because the second run's total means nothing if the first one failed.
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_NE(first.out.find("DemoTaps\tint\t2"), std::string::npos) << first.out;
    // A second process reads what the first stored, and adds to it.
    RunResult second = RunArcade(common + " --replay " + replay + " --dump-prefs");
    EXPECT_NE(second.out.find("DemoTaps\tint\t4"), std::string::npos) << second.out;
}

TEST_F(ArcadeBinary, DumpSceneStartsWithTheSceneName) {
    RunResult r =
        RunArcade("--headless --scene Demo --frames 3 --dump-scene --data-dir " + (dir_ / "d").string());
    ASSERT_EQ(r.exitCode, 0);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; a match later in the output does not count.
    EXPECT_EQ(r.out.rfind("Demo\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("Demo/Arm\tactive"), std::string::npos) << r.out;
}

TEST_F(ArcadeBinary, DumpUiListsTheScreensWidgetsInsideTheSafeAreaOfTheDevice) {
    // 300 frames of 0.0333 s give the screen about ten seconds of its own time before the dump.
    std::string common =
        "--headless --size 360x640 --frames 300 --dump-ui --dt 0.0333 --data-dir " + (dir_ / "d").string();
    RunResult r = RunArcade(common + " --set device.safe_area=0,40,0,30");
    ASSERT_EQ(r.exitCode, 0);
    // The insets are left, top, right, bottom, while the safe line gives the minimum and maximum
    // corners with y upwards. The bottom inset of 30 becomes the lower edge and 640 - 40 = 600 the
    // upper one.
    EXPECT_EQ(r.out.rfind("screen\t360.0\t640.0\nsafe\t0.0\t30.0\t360.0\t600.0\n", 0), 0u)
        << r.out.substr(0, 200);
    EXPECT_NE(r.out.find("\tinteractive\t"), std::string::npos) << "the menu's game tiles";
    EXPECT_NE(r.out.find("\ttext=\"ARCADE SEVEN\""), std::string::npos) << r.out;
    // Insets that leave no screen are refused, and the whole screen stays safe.
    RunResult bad = RunArcade(common + " --log --set device.safe_area=0,400,0,300", true);
    EXPECT_NE(bad.out.find("safe\t0.0\t0.0\t360.0\t640.0\n"), std::string::npos) << bad.out.substr(0, 300);
    EXPECT_NE(bad.out.find("device.safe_area: expected left,top,right,bottom"), std::string::npos);
}

TEST_F(ArcadeBinary, BadInputExitsWithCodeTwo) {
    // A tap needs two coordinates and this line has one, so the replay file exists but does not
    // parse.
    std::string bad = Write("bad.txt", "5 tap 0.5\n");
    // The leading space matters, as the string is appended straight after other flags.
    std::string data = " --data-dir " + (dir_ / "d").string();
    EXPECT_EQ(RunArcade("--headless --replay " + bad + data).exitCode, 2);
    EXPECT_EQ(RunArcade("--headless --replay " + (dir_ / "missing.txt").string() + data).exitCode, 2);
    EXPECT_EQ(RunArcade("--headless --no-such-flag" + data).exitCode, 2);
    // A size needs a width and a height, as in 360x640.
    EXPECT_EQ(RunArcade("--headless --size 12 " + data).exitCode, 2);
    EXPECT_EQ(RunArcade("--headless --scene NoSuchScene" + data).exitCode, 2);
    EXPECT_EQ(RunArcade("--soak 0" + data).exitCode, 2);
    EXPECT_EQ(RunArcade("--soak 2 --replay " + bad + data).exitCode, 2) << "the soak plays its own scripts";
}

// Two rounds of the soak bot through every built game, with the leak checker on where the build has
// one: the bot always finds its way in and back, and no visit leaves anything alive behind.
TEST_F(ArcadeBinary, TheSoakBotVisitsEveryBuiltGameAndNoVisitLeavesAnythingBehind) {
    // The option goes in through the environment, where a build with AddressSanitizer reads it at
    // start; other builds ignore it.
    RunResult r = RunArcade("--soak 2 --data-dir " + (dir_ / "d").string(), true, "ASAN_OPTIONS=detect_leaks=1");
    int games = 0;
    // The number of games is read from the program's first line, so the test follows what was
    // built. It has to match before the count is used below.
    ASSERT_EQ(std::sscanf(r.out.c_str(), "soak: 2 rounds of %d games", &games), 1) << r.out;
    EXPECT_GE(games, 5);
    size_t clean = 0;
    // Counts the visits that report nothing left. Two rounds of seven games, for instance, must
    // give 14 such lines.
    for (size_t at = r.out.find(": left nothing\n"); at != std::string::npos; at = r.out.find(": left nothing\n", at + 1))
        ++clean;
    EXPECT_EQ(clean, 2u * static_cast<size_t>(games)) << r.out;
    EXPECT_EQ(r.out.find("exceptions"), std::string::npos) << r.out;
    // Checked besides the text because leaks found at process exit show up in the exit code, after
    // the visits have been reported.
    EXPECT_EQ(r.exitCode, 0) << r.out;
}

// The cases cover values that are not finite, negative ones, trailing text, a fraction where a
// whole number is needed, and numbers too large for their type: 1e999 overflows a double, and the
// long frame count overflows 64 bits.
TEST_F(ArcadeBinary, NumbersOutOfRangeAreRefusedInTheProgramsOwnWords) {
    struct Case {
        const char* flag;
        const char* message;
    };
    const char* dtMessage = "--dt must be a finite number of seconds ≥ 0";
    const char* framesMessage = "--frames must be a whole number of frames ≥ 0";
    for (Case c : {Case{"--dt nan", dtMessage}, Case{"--dt inf", dtMessage}, Case{"--dt -inf", dtMessage},
                   Case{"--dt -0.5", dtMessage}, Case{"--dt 1e999", dtMessage}, Case{"--dt 0.1s", dtMessage},
                   Case{"--frames -5", framesMessage}, Case{"--frames 2.5", framesMessage},
                   Case{"--frames 99999999999999999999999", framesMessage}}) {
        // Names the flag in a failure message, since the cases share the same expectations.
        SCOPED_TRACE(c.flag);
        RunResult r = RunArcade(
            std::string("--headless --scene Demo ") + c.flag + " --data-dir " + (dir_ / "d").string(), true);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        // Bounds the whole output, so a usage text or a second message printed beside the expected
        // one would fail here.
        EXPECT_LT(r.out.size(), 200u) << "one line, not the parser's bound: " << r.out;
    }
    // The lower limit itself is allowed, which a check for values above zero would get wrong.
    RunResult still =
        RunArcade("--headless --scene Demo --dt 0 --frames 0 --data-dir " + (dir_ / "d").string());
    EXPECT_EQ(still.exitCode, 0) << "zero is a valid frame time and frame count";
}

TEST_F(ArcadeBinary, ScreenshotsAreTakenInWindowModeToo) {
    fs::path shot = dir_ / "window.png";
    std::string data = " --data-dir " + (dir_ / "d").string();
    // Frame 2 lies within the 4 that run, so the picture must exist when the process ends.
    RunResult r = RunArcade("--scene Demo --frames 4 --screenshot 2:" + shot.string() + data, true);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    ASSERT_TRUE(fs::exists(shot));
    std::ifstream png(shot, std::ios::binary);
    // Filled with zeros, so a file shorter than eight bytes cannot match the PNG signature below.
    std::string magic(8, '\0');
    png.read(magic.data(), 8);
    EXPECT_EQ(magic, "\x89PNG\r\n\x1a\n");

    // Frame 5 is never reached in a run of 2, and both modes must say so. The exit code is 1, for
    // a run that did not deliver, where malformed arguments give 2.
    for (const char* mode : {"--headless ", ""}) {
        SCOPED_TRACE(*mode ? "headless" : "window");
        RunResult late = RunArcade(std::string(mode) + "--scene Demo --frames 2 --screenshot 5:" +
                                       (dir_ / "late.png").string() + data,
                                   true);
        EXPECT_EQ(late.exitCode, 1) << "a frame that never ran is a request not met";
        EXPECT_NE(late.out.find("frame 5 not taken"), std::string::npos) << late.out;
    }
}

// The launcher turns the log off; what ends the run is printed all the same.
TEST_F(ArcadeBinary, AScreenshotThatCannotBeWrittenIsPrintedWithoutTheLog) {
    // The folder is never created, so the frame is reached but its file cannot be opened for
    // writing.
    const std::string shot = (dir_ / "no-such-folder" / "shot.png").string();
    for (const char* mode : {"--headless ", ""}) {
        SCOPED_TRACE(*mode ? "headless" : "window");
        // Run without --scene and without --log, so it starts in the launcher with the log as the
        // launcher leaves it.
        RunResult r = RunArcade(
            std::string(mode) + "--frames 4 --screenshot 2:" + shot + " --data-dir " + (dir_ / "d").string(),
            true);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.out.find("frame 2 could not be saved to " + shot), std::string::npos) << r.out;
    }
}

// With no display SDL would fall back to its offscreen driver and run an unseen window for ever.
TEST_F(ArcadeBinary, WindowModeWithNoDisplayExitsWithItsMessage) {
    // Both display variables are removed, and so is SDL_VIDEODRIVER, which could otherwise name a
    // driver that needs no display and let the window open. The frame limit ends the run if one
    // opens all the same.
    RunResult r = RunArcade("--frames 30 --data-dir " + (dir_ / "d").string(), true,
                            "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("no window could be opened; run with --headless"), std::string::npos) << r.out;
}

}  // namespace
