// A scripted endless flight of Skyhoop on the headless runtime: the ball kept above the line of
// hoops by taps, a pass scored at every hoop, on a wide screen that keeps four hoops ahead of the
// ball. Reports the median cost of one frame and the peak resident memory of the process.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/frame_stats.h"
#include "bench/headless_host.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics2d/body2d.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/resources/templates.h"
#include "engine/runtime/runtime.h"
#include "games/skyhoop/course/hoop_spawner.h"
#include "games/skyhoop/data/stats.h"
#include "games/skyhoop/flight/wingball.h"
#include "games/skyhoop/skyhoop.h"
#include "games/skyhoop/state/app.h"
#include "games/skyhoop/view/game_camera.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kCruise = 1.6f;  // how far above the live hoop the ball is kept

void Touch(engine::TouchAction action) {
    engine::Input::PushTouch(0, action, engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.6f);
}

int HoopsAhead() {
    auto* spawner = skyhoop::HoopSpawner::i();
    float x = skyhoop::Wingball::i()->GetPosition();
    int ahead = 0;
    for (const skyhoop::HoopRef& hoop : spawner->Hoops())
        if (hoop && hoop->GetX() > x) ++ahead;
    return ahead;
}

void BM_SkyhoopEndlessFlight(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    bench::ResetHeadlessHost(3200, 800);
    skyhoop::CleanUpStatics();
    skyhoop::RegisterScenes();
    engine::Runtime rt;
    rt.Start(skyhoop::kLaunchScene);
    rt.RunFrames(4, kDt);
    skyhoop::Neuron::NewGame(nullptr);
    skyhoop::Neuron::StartGame();
    rt.RunFrames(30, kDt);

    skyhoop::Wingball& ball = *skyhoop::Wingball::i();
    bench::FrameTimes frames;
    int fewestAhead = 1000;
    bool held = false;
    for (auto _ : state) {
        skyhoop::IHoop* hoop = skyhoop::HoopSpawner::i()->GetCurrentHoop();
        glm::vec3 p = ball.transform().Position();
        if (held) {
            Touch(engine::TouchAction::Up);
            held = false;
        } else if (hoop && p.y < hoop->AsComponent().transform().Position().y + kCruise &&
                   ball.Body()->Velocity().y < 0) {
            Touch(engine::TouchAction::Down);
            held = true;
        }
        if (hoop && p.x > hoop->GetX() - 1.5f) skyhoop::Neuron::PassHoop(2);
        frames.Time([&] { rt.Step(kDt); });
        fewestAhead = std::min(fewestAhead, HoopsAhead());
    }
    frames.Report(state);
    state.counters["hoops_passed"] = skyhoop::Stats::i()->GetLastHoopsPassed();
    state.counters["fewest_hoops_ahead"] = fewestAhead;
    state.counters["still_playing"] = skyhoop::App::GetState() == skyhoop::App::State::Playing;
    skyhoop::CleanUpStatics();
    engine::Prefs::Use(nullptr);
}

BENCHMARK(BM_SkyhoopEndlessFlight)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
