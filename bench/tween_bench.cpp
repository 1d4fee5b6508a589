// Cost of one tween tick with many tweens running; the frame budget allows at most 1 ms for 10,000.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

void BM_TickRunningTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<float> floats(count / 2, 0.0f);
    std::vector<glm::vec3> vectors(count - count / 2, glm::vec3(0));
    for (float& value : floats) {
        Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 2.0f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (glm::vec3& value : vectors) {
        Tweens::To<glm::vec3>([&value] { return value; }, [&value](const glm::vec3& v) { value = v; },
                              glm::vec3(1, 2, 3), 1.5f)
            .SetEase(Ease::OutBack)
            .SetLoops(-1, LoopType::Restart);
    }
    Tweens::Tick(1 / 60.0f, 1 / 60.0f);  // every tween has started: the loop below measures steady play
    for (auto _ : state) {
        Tweens::Tick(1 / 60.0f, 1 / 60.0f);
        benchmark::DoNotOptimize(floats.data());
        benchmark::DoNotOptimize(vectors.data());
    }
    state.counters["tweens"] = Tweens::ActiveCount();
    Tweens::KillAll();
    Tweens::Tick(0, 0);
}
BENCHMARK(BM_TickRunningTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
