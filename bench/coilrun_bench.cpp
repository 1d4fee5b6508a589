// A scripted climb of Coilrun on the headless runtime: a 40-ball snake dragged from side to side
// under a full screen of rows. The balls are kept out of the blocks' way (their layer touches no
// other), so the climb lasts. Reports the median cost of one frame and the peak resident memory.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/frame_stats.h"
#include "bench/headless_host.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/resources/templates.h"
#include "engine/runtime/runtime.h"
#include "games/coilrun/coilrun.h"
#include "games/coilrun/field/spawner.h"
#include "games/coilrun/framework/game/game.h"
#include "games/coilrun/scene/art.h"
#include "games/coilrun/snake/ball_snake.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kSweepFrames = 180;

void BM_CoilrunPlayFrame(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    bench::ResetHeadlessHost(450, 800);
    coilrun::RegisterScenes();
    engine::Runtime rt;
    rt.Start(coilrun::kSceneName);
    rt.RunFrames(2, kDt);
    for (int layer = 0; layer < 32; ++layer) engine::Physics2D::SetLayersCollide(coilrun::art::kBallLayer, layer, false);
    coilrun::GameFramework::Game::Instance()->GameStart();
    coilrun::BallSnake::Instance()->CreateBalls(35);

    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    engine::Input::PushTouch(0, engine::TouchAction::Down, w * 0.5f, h * 0.3f);
    long frame = 0;
    auto drag = [&] {
        const float phase = static_cast<float>(frame % kSweepFrames) / kSweepFrames * 6.2831853f;
        engine::Input::PushTouch(0, engine::TouchAction::Move, w * (0.5f + 0.25f * std::sin(phase)), h * 0.3f);
        rt.Step(kDt);
        ++frame;
    };
    // Until the rows fill the screen above the opening lines.
    while (coilrun::Spawner::Instance()->CurrentLine() < 40 && frame < 60 * 60) drag();

    bench::FrameTimes frames;
    for (auto _ : state) frames.Time(drag);
    frames.Report(state);
    state.counters["balls"] = coilrun::BallSnake::Instance()->BallCount();
    state.counters["lines"] = coilrun::Spawner::Instance()->CurrentLine();
    engine::Prefs::Use(nullptr);
}

BENCHMARK(BM_CoilrunPlayFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
