// Tintroll's two costs. The corridor generator: a thousand seeds on the game's 20 x 15 field, timed
// per level. Play: the scene entered as from the launcher on generated mazes, the ball kept sliding
// from wall to wall (a new slide in a random direction as soon as the last one ends, the next level
// when one is won), each frame of a slide timed whole. Reports the medians and the peak resident
// memory.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/frame_stats.h"
#include "bench/headless_host.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/resources/templates.h"
#include "engine/runtime/runtime.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/generator/grid_generator.h"
#include "games/tintroll/grid/tile_data.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/tintroll.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/ads_network.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/keep_across_scenes.h"
#include "launcher/services/main_all.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench::Median;
using helper::EDirection;

constexpr float kFrame = 1.0f / 60.0f;
// Counts passes of the play loop, not timed frames: 6000 steps of 1/60 s make 100 s of game time,
// and a pass that changes level uses one up untimed.
constexpr int kFrames = 6000;

// Converts to fractional milliseconds, so a level built in 0.2 ms is not rounded down to zero.
double Ms(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

void BM_CorridorGeneratorPerLevel(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    std::vector<double> perLevel;
    for (auto _ : state) {
        // Emptied on each pass, so the median and maximum below describe the last pass of 1000
        // seeds alone.
        perLevel.clear();
        tintroll::GridGenerator generator;
        for (int seed = 0; seed < 1000; ++seed) {
            // The clock starts before the grid is constructed and is read before it is destroyed,
            // so a level's time includes allocating its grid but not freeing it.
            const auto t0 = Clock::now();
            tintroll::TileDataGrid records(20, 15);
            generator.Generate(seed, 2, 0, 12, 50, records);
            benchmark::DoNotOptimize(records);
            perLevel.push_back(Ms(t0));
        }
    }
    state.counters["median_ms"] = Median(perLevel);
    state.counters["max_ms"] = *std::max_element(perLevel.begin(), perLevel.end());
}
// The library's own time covers a whole pass of 1000 levels; the cost of one level is in the
// counters.
BENCHMARK(BM_CorridorGeneratorPerLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlayFrameWhileSliding(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Random::Seed(4);
    bench::ResetHeadlessHost(540, 960);
    launcher::GameRegistry::Clear();
    // An empty scene to start in, so the services exist and have had a frame before the launcher
    // call enters the game.
    engine::SceneList::Add("Boot", [] {});
    tintroll::RegisterScenes();
    tintroll::RegisterWithLauncher();

    bench::FrameTimes times;
    int slides = 0, levels = 0;
    for (auto _ : state) {
        engine::Runtime rt;
        rt.Start("Boot");
        engine::Object* services = engine::Object::Create("Services");
        services->AddComponent<launcher::KeepAcrossScenes>();
        services->AddComponent<launcher::AdsNetwork>();
        services->AddComponent<launcher::AdsAll>();
        rt.Step(kFrame);
        launcher::MainAll::PlayTintrollBallp();
        rt.Step(kFrame);
        // Generated mazes from here on: the largest the game plays.
        auto* data = tintroll::DataManager::Instance();
        // Emptied after the game has been entered but before the scene is loaded again, so the
        // reload finds no stored levels.
        data->firstLevels.clear();
        data->loopLevels.clear();
        data->predefinedLevels.clear();
        engine::SceneManager::LoadScene(tintroll::WorldManager::kGameScene);
        rt.Step(kFrame);
        constexpr EDirection kTurns[] = {EDirection::Up, EDirection::Right, EDirection::Down, EDirection::Left};
        // Separate from the engine's global generator, so the order of turns does not depend on
        // how many draws the game makes.
        engine::SeededRandom turns(11);
        for (int f = 0; f < kFrames; ++f) {
            // Both are looked up on every pass because a level change may replace them; a pointer
            // kept from an earlier pass could dangle.
            tintroll::WorldManager* world = tintroll::WorldManager::Instance();
            auto* ball = engine::FindObjectOfType<tintroll::TintrollPlayerController>();
            // Tested before a new slide is started, so a won level gets no further moves. The step
            // that follows the load stays out of the timings.
            if (world && world->IsGameEnded() && ball && !ball->IsMoving()) {
                world->LoadNextScene();
                rt.Step(kFrame);
                ++levels;
                continue;
            }
            if (ball && !ball->IsMoving()) {
                // A draw may point at a wall and leave the ball at rest, hence the retries. With
                // one open direction out of four, all eight miss about one time in ten (0.75^8);
                // the frame then runs untimed and the next pass tries again. The index must stay
                // within 0 to 3.
                for (int tries = 0; tries < 8 && !ball->IsMoving(); ++tries) ball->MoveDirection(kTurns[turns.Range(0, 4)]);
                slides += ball->IsMoving();
            }
            // Read again after the move and before the step, so both the first frame of a slide
            // and the one in which it ends are timed.
            if (ball && ball->IsMoving())
                times.Time([&] { rt.Step(kFrame); });
            else
                rt.Step(kFrame);
        }
    }
    times.Report(state);
    state.counters["slides"] = slides;
    state.counters["levels"] = levels;
}
// A single iteration holds the setup and the entire run, so the per-frame figures come from the
// reported frame times, not from the library's time.
BENCHMARK(BM_PlayFrameWhileSliding)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
