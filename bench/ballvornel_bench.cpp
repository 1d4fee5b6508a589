// A scripted BallVornel level on the headless runtime at the game's physics step of 0.005 s: a finger
// circles on the screen so the shape keeps tilting and the ball keeps rolling across it, falls through
// goals and lands on the next shapes; a finished try is retried. Reports the median cost of one frame
// and the peak resident memory of the process.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/frame_stats.h"
#include "bench/headless_host.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/resources/templates.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/click_button.h"
#include "games/ballvornel/ballvornel.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/play/game_logic_separated.h"
#include "games/ballvornel/play/game_main.h"
#include "launcher/services/physics_settings.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kFramesPerCircle = 150;

void BM_BallVornelTiltingFrame(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    bench::ResetHeadlessHost();
    ballvornel::UserDataUtil::ResetAll();
    ballvornel::RegisterScenes();
    launcher::PhysicsSettings::Apply(ballvornel::kPhysics);
    engine::Runtime rt;
    rt.Start(ballvornel::kSceneName);
    rt.RunFrames(3, kDt);
    auto* logic = static_cast<ballvornel::GameLogicSeparated*>(ballvornel::GameMain::Instance()->Logic());
    using State = ballvornel::GameLogicSeparated::GameState;

    float cx = engine::Screen::Width() * 0.5f, cy = engine::Screen::Height() * 0.5f;
    float radius = engine::Screen::Width() * 0.3f;
    bench::FrameTimes frames;
    long frame = 0;
    int tries = 0;
    bool down = false;
    for (auto _ : state) {
        if (logic->State() == State::WaitingToStart) {
            engine::ui::ClickButtonByPath("btnStart");
        } else if (logic->State() == State::Result) {
            if (down) engine::Input::PushTouch(0, engine::TouchAction::Up, cx, cy);
            down = false;
            engine::ui::ClickButtonByPath("btnClose");
            engine::ui::ClickButtonByPath("btnRetry");
            ++tries;
        } else {
            float a = 2 * 3.14159265f * static_cast<float>(frame % kFramesPerCircle) / kFramesPerCircle;
            float x = cx + radius * std::cos(a), y = cy + radius * std::sin(a);
            engine::Input::PushTouch(0, down ? engine::TouchAction::Move : engine::TouchAction::Down, x, y);
            down = true;
        }
        frames.Time([&] { rt.Step(kDt); });
        ++frame;
    }
    frames.Report(state);
    state.counters["tries"] = tries;
    state.counters["score"] = ballvornel::UserDataUtil::GetBestScore();
    launcher::PhysicsSettings::ApplyDefaults();
    engine::Prefs::Use(nullptr);
}

BENCHMARK(BM_BallVornelTiltingFrame)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
