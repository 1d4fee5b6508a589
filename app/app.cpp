/*
 * Carries one launch of the arcade from its command line to its exit code. Log, asset root, random
 * seed, screen size, settings and preference store are set up before a runtime exists, because
 * later steps read them. Then the scene list is filled, a scene is started, and a soak, headless
 * or windowed loop drives the frames. Rejected options, folders, replays and scenes end the run
 * with 2, a lost screenshot with 1. The dumps follow the loop, and the preference store is let go
 * last.
 */
#include "app/app.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "app/build_scenes.h"
#include "app/device_settings.h"
#include "app/options.h"
#include "app/replay_input.h"
#include "app/scene_dump.h"
#include "app/ui_dump.h"
#include "app/soak.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/desktop/desktop_front_end.h"
#include "engine/input/replay_player.h"
#include "engine/platform/app_task.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/data_dir.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/runtime/runtime.h"

namespace app {
namespace {

// Null means the replay could not be used and the reasons are already on stderr, so Run just
// leaves with 2.
std::unique_ptr<engine::ReplayPlayer> LoadReplay(const std::string& file) {
    std::vector<std::string> errors;
    auto replay = engine::Replay::Load(file, errors);
    if (!replay) {
        std::fprintf(stderr, "cannot use replay '%s':\n", file.c_str());
        for (const std::string& e : errors) std::fprintf(stderr, "  %s\n", e.c_str());
        return nullptr;
    }
    return AppReplayPlayer(std::move(*replay));
}

// Settings, command-line overrides and the store, from the data directory.
bool OpenDataDirectory(const Options& o) {
    std::filesystem::path dataDir =
        o.dataDir.empty() ? engine::DefaultDataDirectory() : std::filesystem::path(o.dataDir);
    // The file is loaded before the --set values, so the command line wins where both name a key.
    // ApplyDeviceSettings must come after both, since it reads the merged result.
    engine::Settings::LoadFile(dataDir / engine::Settings::kFileName);
    for (const std::string& text : o.settings) {
        auto assignment = engine::ParseAssignment(text, "--set");
        if (!assignment) return false;
        engine::Settings::Set(assignment->key, assignment->value);
    }
    ApplyDeviceSettings();
    engine::Prefs::Use(engine::PrefStore::OpenFile(dataDir));
    return true;
}

// A requested frame that never ran is a request not met: it fails the run.
int ReportUnreachedScreenshots(const std::vector<engine::ScreenshotRequest>& requests, long long framesRun) {
    // Frames count from 0: after 60 frames the last one is 59, so a request for 59 passes and one
    // for 60 is reported with status 1.
    int status = 0;
    for (const auto& r : requests)
        if (static_cast<long long>(r.frame) >= framesRun) {
            std::fprintf(stderr, "--screenshot: frame %llu not taken: only %lld frames ran\n", r.frame,
                         framesRun);
            status = 1;
        }
    return status;
}

// Steps the runtime with a fixed o.dt instead of measured time, so the length of a frame does not
// depend on the speed of the machine.
int RunHeadless(engine::Runtime& runtime, const Options& o) {
    engine::ScreenshotRecorder shots;
    for (const auto& request : o.screenshots) shots.Add(request);
    if (!o.screenshots.empty()) {
        std::string error;
        if (!shots.Begin(&error)) {
            std::fprintf(stderr, "--screenshot: %s\n", error.c_str());
            return 2;
        }
    }
    int status = 0;
    // Without --frames the run takes 60 frames. With --frames 0 the loop body is skipped, and a
    // request for frame 0 then counts as not reached.
    long long frames = o.frames.value_or(60), ran = 0;
    for (; ran < frames && !runtime.IsQuitting(); ++ran) {
        shots.BeforeStep();
        runtime.Step(o.dt);
        std::vector<std::filesystem::path> unsaved;
        // The continue still passes through ++ran. A failed save marks the run with 1 but does not
        // stop it, so later screenshots are still taken.
        if (shots.AfterStep(&unsaved)) continue;
        status = 1;
        for (const auto& file : unsaved)
            std::fprintf(stderr, "--screenshot: frame %lld could not be saved to %s\n", ran, file.string().c_str());
    }
    shots.End();
    // The larger status wins, so a failed save is not hidden by requests that were all reached,
    // nor the other way round.
    return std::max(status, ReportUnreachedScreenshots(o.screenshots, ran));
}

int RunWindowed(engine::Runtime& runtime, const Options& o) {
    engine::DesktopFrontEnd window;
    if (!window.Open(o.width, o.height, "arcade")) {
        std::fprintf(stderr, "no window could be opened; run with --headless\n");
        return 1;
    }
    engine::UrlOpener::SetLaunchEnabled(true);
    // The hook holds a reference to the caller's runtime, so it has to be cleared again before
    // this function returns normally.
    engine::AppTask::SetQuitHook([&runtime] { runtime.Quit(); });
    engine::AudioSystem::Current().OpenDevice();
    int status = 0;
    // The window renders every frame: a requested one is saved from it before it is shown.
    long long ran = window.Run(runtime, o.frames.value_or(-1), [&](long long frame) {
        // Several requests may name the same frame; the loop goes on after a match and saves each
        // of them to its own file.
        for (const auto& r : o.screenshots)
            if (static_cast<long long>(r.frame) == frame && !window.SaveScreenshot(r.file)) {
                std::fprintf(stderr, "--screenshot: frame %lld could not be saved to %s\n", frame,
                             r.file.string().c_str());
                status = 1;
            }
    });
    engine::AppTask::SetQuitHook({});
    window.Close();
    return std::max(status, ReportUnreachedScreenshots(o.screenshots, ran));
}

}  // namespace

int Run(int argc, char** argv) {
    ParseResult parsed = ParseOptions(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const Options& o = *parsed.options;
    engine::Log::SetForced(o.log);
    if (!o.assets.empty() && !engine::Resources::SetAssetRoot(o.assets)) {
        std::fprintf(stderr, "--assets: '%s' is not a folder\n", o.assets.c_str());
        return 2;
    }
    engine::Random::Seed(o.seed.value_or(1));
    // Must precede OpenDataDirectory: the safe area setting is checked against the screen's width
    // and height.
    engine::Screen::SetWindowSize(o.width, o.height);
    if (!OpenDataDirectory(o)) return 2;

    // Declared outside the runtime's block because the input source captures it by reference; it
    // therefore outlives the runtime.
    std::unique_ptr<engine::ReplayPlayer> replay;
    if (!o.replay.empty() && !(replay = LoadReplay(o.replay))) return 2;

    RegisterBuildScenes();
    int status = 0;
    {
        engine::Runtime runtime;
        if (replay) {
            // Replay frames count from 0, the first frame run.
            runtime.SetInputSource(
                [&](unsigned long long frame) { replay->PushFrame(static_cast<int>(frame - 1)); });
        }
        // With no --scene the run begins at build index 0, which RegisterBuildScenes gives to a
        // start-up scene of the launcher.
        bool started = o.scene.empty() ? runtime.Start(0) : runtime.Start(o.scene);
        if (!started) {
            std::fprintf(stderr, "cannot open scene '%s'\n", o.scene.c_str());
            return 2;
        }
        if (o.soak)
            status = RunSoak(runtime, *o.soak, o.dt, std::cout);
        else
            status = o.headless ? RunHeadless(runtime, o) : RunWindowed(runtime, o);
        // The dumps need a live runtime with its scenes still loaded, so they come before Quit and
        // the end of this block.
        if (o.dumpScene) DumpScene(std::cout);
        if (o.dumpUi) DumpUi(std::cout);
        runtime.Quit();
    }
    // Printed once the runtime is gone, so what its shutdown stored is included, and before the
    // store is released below.
    if (o.dumpPrefs) std::cout << engine::Prefs::Dump();
    // Changes the store cannot keep now are lost: that is said whether the log is on or not.
    engine::Log::SetForced(true);
    engine::Prefs::Use(nullptr);  // saves and closes the store
    return status;
}

}  // namespace app
