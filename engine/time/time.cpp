/*
 * Answers time queries from the live scheduler's TimeState, or from an idle one when there is no
 * live tree. The fixed step and the published game time are process-wide globals, so they do not
 * change with the tree.
 */
#include "engine/time/time.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/log.h"
#include "engine/time/scheduler.h"

namespace engine {
namespace {
float g_fixedDeltaTime = 0.02f;
// Relaxed ordering is enough because the number stands alone and announces no other data.
std::atomic<double> g_gameTime = 0;
}

TimeState& Time::State() {
    // A setter called with no live tree writes here, and a scheduler made later does not take the
    // value over.
    static TimeState idle;  // read when no tree is live
    Scheduler* scheduler = Scheduler::TryCurrent();
    return scheduler ? scheduler->time : idle;
}

float Time::DeltaTime() {
    TimeState& t = State();
    return t.inFixedStep ? FixedDeltaTime() : t.deltaTime;
}
float Time::UnscaledDeltaTime() {
    TimeState& t = State();
    return t.inFixedStep ? FixedDeltaTime() : t.unscaledDeltaTime;
}
float Time::SmoothDeltaTime() {
    return State().smoothDeltaTime;
}
float Time::FixedDeltaTime() {
    return g_fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds) {
    // The negated comparison also refuses NaN. The previous step stays in force.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        Log::Error("Fixed step must be positive");
        return;
    }
    g_fixedDeltaTime = seconds;
}
float Time::TimeSinceStartup() {
    TimeState& t = State();
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::UnscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(State().realtimeSinceStartup);
}
float Time::TimeSinceLevelLoad() {
    TimeState& t = State();
    // Subtracted as doubles and narrowed last, so a short span late in a long run keeps its
    // precision.
    return static_cast<float>(t.time - t.levelLoadTime);
}
unsigned long long Time::FrameCount() {
    return State().frameCount;
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(0.0f, scale);
}
float Time::MaximumDeltaTime() {
    return State().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    // Zero or a negative value becomes 0.0001, which keeps the maximum above zero.
    State().maximumDeltaTime = std::max(seconds, 1e-4f);
}

float Time::GameTime() {
    return static_cast<float>(g_gameTime.load(std::memory_order_relaxed));
}
void Time::PublishGameTime(double seconds) {
    g_gameTime.store(seconds, std::memory_order_relaxed);
}

}  // namespace engine
