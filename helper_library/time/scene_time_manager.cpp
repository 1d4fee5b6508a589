/*
 * Advances a scene clock each frame and drives the engine's time scale from a brake. OnSetUp
 * records the engine's settings, UpdateTimeScale derives new ones from that record, and OnDestroy
 * restores it. Timers made here hold a reference to the manager and read its clock through
 * ClockOf.
 */
#include "helper_library/time/scene_time_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/time/time.h"
#include "helper_library/time/activity_timer.h"
#include "helper_library/time/frequency_timer.h"

namespace helper {
namespace {

int ToMilliseconds(float seconds) {
    constexpr double kMax = std::numeric_limits<int>::max();
    // Cuts toward zero, so 0.0167 s gives 16. The clamp comes before the cast because converting
    // an out-of-range double to int is undefined.
    return static_cast<int>(std::clamp(std::trunc(static_cast<double>(seconds) * 1000.0), -kMax, kMax));
}

}  // namespace

void SceneTimeManager::OnSetUp() {
    // Kept as the base for every later scaling; multiplying the current step instead would
    // compound from frame to frame.
    baseFixedDeltaTime_ = engine::Time::FixedDeltaTime();
    baseTimeScale_ = engine::Time::TimeScale();
}

void SceneTimeManager::OnUpdate() {
    // Holds the brake's ease as well as both clocks, so a slow motion resumes where it stopped.
    if (pause_) return;
    const float dt = engine::Time::DeltaTime();
    gameTime_ += dt;
    // Saturates instead of wrapping after some 24 days of play.
    const std::int64_t next = static_cast<std::int64_t>(time_) + ToMilliseconds(dt);
    time_ = static_cast<int>(std::min<std::int64_t>(next, std::numeric_limits<int>::max()));
    // The engine is written to only while an ease runs, its last frame included, so the final
    // power arrives too.
    if (brakerTimeScale_.OnUpdate()) UpdateTimeScale();
}

void SceneTimeManager::OnDestroy() {
    engine::Time::SetFixedDeltaTime(baseFixedDeltaTime_);
    engine::Time::SetTimeScale(baseTimeScale_);
}

void SceneTimeManager::SetPause(bool pause) {
    pause_ = pause;
    // Leaving the pause applies the brake's current power, which may still be below 1.
    if (pause)
        engine::Time::SetTimeScale(0);
    else
        UpdateTimeScale();
}

void SceneTimeManager::OrderTimeBrake(float timeScaleSpeedBrakePower, float timeScaleSpeedBrakePowerPeriod) {
    brakerTimeScale_.OrderTimeScale(timeScaleSpeedBrakePower, 1, timeScaleSpeedBrakePowerPeriod);
    UpdateTimeScale();
}

void SceneTimeManager::UpdateTimeScale() {
    const float scale = brakerTimeScale_.Power();
    engine::Time::SetTimeScale(scale);
    // No step runs at time scale 0, and the engine takes no step of length 0.
    if (scale > 0) engine::Time::SetFixedDeltaTime(baseFixedDeltaTime_ * scale);
}

ActivityTimer SceneTimeManager::CreateActivityTimer(float timeOfActivity, bool startActive) {
    return ActivityTimer(this, ToMilliseconds(timeOfActivity), startActive);
}

FrequencyTimer SceneTimeManager::CreateFrequencyTimer(float frequency) {
    return FrequencyTimer(this, ToMilliseconds(frequency));
}

int SceneTimeManager::ClockOf(const engine::Ref<SceneTimeManager>& manager, int fallback) {
    const SceneTimeManager* m = manager.get();
    return m ? m->CurrentTime() : fallback;
}

}  // namespace helper
