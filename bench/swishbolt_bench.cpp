// A scripted endless game of Swishbolt on the headless runtime: the ball in flight, kept up by taps,
// and two hoops in play (one sliding in, one leaving), scoring every couple of seconds. Reports the
// median cost of one frame and the peak resident memory of the process.

#include <benchmark/benchmark.h>

#include "bench/frame_stats.h"
#include "bench/headless_host.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics2d/body2d.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/resources/templates.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/click_button.h"
#include "games/swishbolt/modes/normal_game_mode.h"
#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/swishbolt.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kFramesPerBasket = 90;
constexpr int kFramesPerTap = 25;

void BM_SwishboltEndlessFrame(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    bench::ResetHeadlessHost();
    swishbolt::RegisterScenes();
    engine::Runtime rt;
    rt.Start(swishbolt::kSceneName);
    rt.RunFrames(3, kDt);
    engine::ui::ClickButtonByPath("Play");
    rt.RunFrames(60, kDt);

    swishbolt::GameManager* manager = swishbolt::GameManager::Instance();
    auto* mode = static_cast<swishbolt::NormalGameMode*>(manager->NormalGameMode());
    bench::FrameTimes frames;
    long frame = 0;
    for (auto _ : state) {
        if (frame % kFramesPerTap == 0) {
            // A tap in the lower half of the screen, away from every control.
            float x = engine::Screen::Width() * 0.5f, y = engine::Screen::Height() * 0.2f;
            engine::Input::PushTouch(0, engine::TouchAction::Down, x, y);
        } else if (frame % kFramesPerTap == 1) {
            engine::Input::PushTouch(0, engine::TouchAction::Up, 0, 0);
        }
        if (frame % kFramesPerBasket == kFramesPerBasket - 1 && mode->CurrentBall() && mode->CurrentHoop())
            manager->OnBallEnterHoop(mode->CurrentBall(), mode->CurrentHoop(),
                                     frame % (2 * kFramesPerBasket) != 0);
        frames.Time([&] { rt.Step(kDt); });
        ++frame;
    }
    frames.Report(state);
    state.counters["score"] = mode->Score();
    engine::Prefs::Use(nullptr);
}

BENCHMARK(BM_SwishboltEndlessFrame)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
