// Frame-loop overhead: the cost of a frame spread over many enabled components with a trivial
// per-frame hook. Target: at most 50 ns per hook call (counter ns_per_hook).

#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/core/object.h"
#include "engine/runtime/runtime.h"

namespace {

class Spinner : public engine::Component {
public:
    void OnUpdate() override { ++ticks; }
    long ticks = 0;
};

// Runs frames until the benchmark has enough samples; reports the frame time spread over the hooks.
void RunFrames(benchmark::State& state, engine::Runtime& rt, long hooksPerFrame) {
    auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) rt.Step(1.0f / 60);
    double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
    state.counters["ns_per_hook"] = ns / (static_cast<double>(state.iterations()) * hooksPerFrame);
    state.counters["components"] = static_cast<double>(hooksPerFrame);
}

// A full frame at 60 frames a second: fixed steps, per-frame and after-frame passes included.
void BM_FrameOfTrivialUpdates(benchmark::State& state) {
    const long count = state.range(0);
    engine::Runtime rt;
    for (long i = 0; i < count; ++i) engine::Object::Create("Spinner")->AddComponent<Spinner>();
    rt.Step(1.0f / 60);  // first-frame hooks out of the way
    RunFrames(state, rt, count);
}
BENCHMARK(BM_FrameOfTrivialUpdates)->Arg(10000)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same frame with the clock stopped, so no fixed-step pass runs: the per-frame passes alone.
void BM_FrameOfTrivialUpdatesWithoutFixedSteps(benchmark::State& state) {
    const long count = state.range(0);
    engine::Runtime rt;
    for (long i = 0; i < count; ++i) engine::Object::Create("Spinner")->AddComponent<Spinner>();
    rt.time().timeScale = 0;
    rt.Step(1.0f / 60);
    RunFrames(state, rt, count);
}
BENCHMARK(BM_FrameOfTrivialUpdatesWithoutFixedSteps)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
