#pragma once
// The command line of the arcade executable.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/gl/screenshot_recorder.h"

namespace app {

struct Options {
    bool headless = false;
    int width = 450;
    int height = 800;
    std::string scene;
    std::optional<long long> frames;
    float dt = 1.0f / 60.0f;
    std::string replay;
    std::vector<engine::ScreenshotRequest> screenshots;
    std::string dataDir;
    bool dumpPrefs = false;
    bool dumpScene = false;
    bool dumpUi = false;
    std::optional<unsigned> seed;
    bool log = false;
    std::string assets;
    std::vector<std::string> settings;  // KEY=VALUE
    // Rounds of the soak bot through every built game; runs headless.
    std::optional<int> soak;
};

struct ParseResult {
    std::optional<Options> options;
    int exitCode = 0;  // when options is empty: 0 after --help, 2 on a bad flag
};

ParseResult ParseOptions(int argc, char** argv);

}  // namespace app
