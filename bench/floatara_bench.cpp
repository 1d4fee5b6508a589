// A scripted run of Floatara on the headless runtime: the shield dragged from side to side under
// the falling sections, measured once two sections share the screen. The balloon takes no contacts,
// so the run lasts. Reports the median cost of one frame and the peak resident memory.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/frame_stats.h"
#include "bench/headless_host.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/resources/templates.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/click_button.h"
#include "games/floatara/floatara.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/score_controller.h"
#include "games/floatara/play/spawner.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kSweepFrames = 150;

void BM_FloataraPlayFrame(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    bench::ResetHeadlessHost(450, 800);
    floatara::RegisterScenes();
    engine::Runtime rt;
    rt.Start(floatara::kSceneName);
    rt.RunFrames(2, kDt);
    engine::ui::ClickButtonByPath("StartButton");
    rt.RunFrames(30, kDt);
    if (engine::Object* balloon = engine::FindObject("Player"))
        for (auto* collider : balloon->GetComponents<engine::Collider2D>()) collider->SetEnabled(false);

    float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    engine::Input::PushTouch(0, engine::TouchAction::Down, w * 0.5f, h * 0.45f);
    long frame = 0;
    auto drag = [&] {
        float phase = static_cast<float>(frame % kSweepFrames) / kSweepFrames * 6.2831853f;
        engine::Input::PushTouch(0, engine::TouchAction::Move, w * (0.5f + 0.3f * std::sin(phase)),
                                 h * 0.45f);
        rt.Step(kDt);
        ++frame;
    };
    // Until the second section is on its way in.
    while (floatara::Spawner::levelCount < 1 && frame < 60 * 30) drag();

    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.Time(drag);
    }
    frames.Report(state);
    state.counters["sections"] = floatara::Spawner::levelCount + 1;
    state.counters["score"] = floatara::ScoreController::score;
    engine::Prefs::Use(nullptr);
}

BENCHMARK(BM_FloataraPlayFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
