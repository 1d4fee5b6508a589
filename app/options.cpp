/*
 * Turns the command line into an Options value or an exit code. The CLI library collects the
 * arguments, keeping size, numbers and screenshots as text, which the parsers here then check more
 * strictly. The first bad value prints a message to stderr and ends with 2, so a caller that
 * receives options can rely on their ranges. Options that were not given keep the defaults of the
 * struct.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <regex>

namespace app {

// The whole text must match, with two to five digits a side, so std::stoi cannot overflow.
// "450x800" passes, "450x800px" and "5x800" do not, and the last check turns away "00x800".
static bool ParseSize(const std::string& text, int& w, int& h) {
    static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return false;
    w = std::stoi(m[1]);
    h = std::stoi(m[2]);
    return w > 0 && h > 0;
}

// Digits only, no sign, within range.
static std::optional<unsigned long long> ParseWhole(const std::string& text) {
    // The cast to unsigned char matters, since std::isdigit is undefined for negative char values.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    unsigned long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports overflow of the unsigned type. The further cap at the long long maximum
    // lets the frame count be cast to a signed type without changing value.
    if (error != std::errc() || end != text.data() + text.size() ||
        value > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        return std::nullopt;
    return value;
}

// A finite number of seconds, 0 or more.
static std::optional<float> ParseSeconds(const std::string& text) {
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so an old ERANGE would otherwise
    // reject a good number.
    errno = 0;
    double value = std::strtod(text.c_str(), &end);
    // The end check refuses trailing text such as "0.5s", and isfinite refuses "inf" and "nan",
    // which strtod accepts. ERANGE also turns away numbers too small for a double, such as
    // "1e-400". The float limit is tested before the narrowing cast.
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value) ||
        value < 0 || value > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value);
}

ParseResult ParseOptions(int argc, char** argv) {
    CLI::App cli{"arcade: a launcher and seven one-touch games"};
    Options o;
    // Text that stays empty marks an option as not given, which keeps it distinct from an explicit
    // 0.
    std::string size, seedText, framesText, dtText, soakText;
    std::vector<std::string> shots;
    cli.add_flag("--headless", o.headless, "Run without a window");
    cli.add_option("--size", size, "Screen size WxH");
    cli.add_option("--scene", o.scene, "Open this scene directly");
    cli.add_option("--frames", framesText, "Stop after N frames");
    cli.add_option("--dt", dtText, "Seconds per frame when headless");
    cli.add_option("--replay", o.replay, "Feed input from a replay file");
    cli.add_option("--screenshot", shots, "FRAME:FILE.png, save that frame");
    cli.add_option("--data-dir", o.dataDir, "Where the preference store and settings live");
    cli.add_flag("--dump-prefs", o.dumpPrefs, "Print every stored preference at exit");
    cli.add_flag("--dump-scene", o.dumpScene, "Print the object tree at exit");
    cli.add_flag("--dump-ui", o.dumpUi, "Print the screen rectangle of every widget at exit");
    cli.add_option("--seed", seedText, "Seed of the host random generator");
    cli.add_flag("--log", o.log, "Force log output on");
    cli.add_option("--assets", o.assets, "Asset folder");
    cli.add_option("--set", o.settings, "KEY=VALUE setting override");
    cli.add_option("--soak", soakText, "Visit every built game N times with the soak bot, headless");
    try {
        // CallForHelp derives from ParseError, so its handler has to come first; otherwise --help
        // would end with 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return {std::nullopt, cli.exit(e)};
    } catch (const CLI::ParseError& e) {
        // The call is made for the message it prints; its own return value is dropped in favour of
        // 2.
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
    if (!framesText.empty()) {
        auto frames = ParseWhole(framesText);
        if (!frames) {
            std::fprintf(stderr, "--frames must be a whole number of frames ≥ 0, got '%s'\n",
                         framesText.c_str());
            return {std::nullopt, 2};
        }
        o.frames = static_cast<long long>(*frames);
    }
    if (!dtText.empty()) {
        auto dt = ParseSeconds(dtText);
        if (!dt) {
            std::fprintf(stderr, "--dt must be a finite number of seconds ≥ 0, got '%s'\n", dtText.c_str());
            return {std::nullopt, 2};
        }
        o.dt = *dt;
    }
    if (!soakText.empty()) {
        auto rounds = ParseWhole(soakText);
        // The upper bound of 100000 also makes the cast to int below lossless.
        if (!rounds || *rounds < 1 || *rounds > 100000) {
            std::fprintf(stderr, "--soak: expected a number of rounds from 1, got '%s'\n", soakText.c_str());
            return {std::nullopt, 2};
        }
        if (!o.replay.empty()) {
            std::fprintf(stderr, "--soak plays its own scripts; it cannot take --replay\n");
            return {std::nullopt, 2};
        }
        o.soak = static_cast<int>(*rounds);
        // Set even when --headless was not given, so the options agree with a run that opens no
        // window.
        o.headless = true;
    }
    if (!seedText.empty()) {
        auto seed = ParseWhole(seedText);
        // ParseWhole accepts values beyond unsigned; without this test the cast would wrap them,
        // turning 4294967296 into 0 where unsigned has 32 bits.
        if (!seed || *seed > std::numeric_limits<unsigned>::max()) {
            std::fprintf(stderr, "--seed: expected a whole number, got '%s'\n", seedText.c_str());
            return {std::nullopt, 2};
        }
        o.seed = static_cast<unsigned>(*seed);
    }
    return {o, 0};
}

}  // namespace app
