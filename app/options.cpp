#include "app/options.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

namespace app {

static bool ParseSize(const std::string& text, int& w, int& h) {
    static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return false;
    w = std::stoi(m[1]);
    h = std::stoi(m[2]);
    return w > 0 && h > 0;
}

ParseResult ParseOptions(int argc, char** argv) {
    CLI::App cli{"arcade: a launcher and seven one-touch games"};
    Options o;
    std::string size, seedText;
    std::vector<std::string> shots;
    long long frames = -1;
    cli.add_flag("--headless", o.headless, "Run without a window");
    cli.add_option("--size", size, "Screen size WxH");
    cli.add_option("--scene", o.scene, "Open this scene directly");
    cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--dt", o.dt, "Seconds per frame when headless")->check(CLI::PositiveNumber);
    cli.add_option("--replay", o.replay, "Feed input from a replay file");
    cli.add_option("--screenshot", shots, "FRAME:FILE.png, save that frame");
    cli.add_option("--data-dir", o.dataDir, "Where the preference store and settings live");
    cli.add_flag("--dump-prefs", o.dumpPrefs, "Print every stored preference at exit");
    cli.add_flag("--dump-scene", o.dumpScene, "Print the object tree at exit");
    cli.add_option("--seed", seedText, "Seed of the host random generator");
    cli.add_flag("--log", o.log, "Force log output on");
    cli.add_option("--assets", o.assets, "Asset folder");
    cli.add_option("--set", o.settings, "KEY=VALUE setting override");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return {std::nullopt, cli.exit(e)};
    } catch (const CLI::ParseError& e) {
        cli.exit(e);
        return {std::nullopt, 2};
    }
    if (!size.empty() && !ParseSize(size, o.width, o.height)) {
        std::fprintf(stderr, "--size: expected WxH, e.g. 450x800, got '%s'\n", size.c_str());
        return {std::nullopt, 2};
    }
    for (const std::string& s : shots) {
        std::string error;
        auto shot = engine::ScreenshotRecorder::Parse(s, &error);
        if (!shot) {
            std::fprintf(stderr, "--screenshot: %s\n", error.c_str());
            return {std::nullopt, 2};
        }
        o.screenshots.push_back(*shot);
    }
    if (!seedText.empty()) {
        try {
            size_t used = 0;
            unsigned long value = std::stoul(seedText, &used);
            if (used != seedText.size()) throw std::invalid_argument("trailing");
            o.seed = static_cast<unsigned>(value);
        } catch (...) {
            std::fprintf(stderr, "--seed: expected a whole number, got '%s'\n", seedText.c_str());
            return {std::nullopt, 2};
        }
    }
    if (frames >= 0) o.frames = frames;
    return {o, 0};
}

}  // namespace app
