#pragma once
// A scene's own clock: whole milliseconds and seconds of scaled game time since it was created,
// a pause (time scale 0), and a time brake, a slow motion that starts at a given time scale and
// eases back to 1 over a period of real time, with the physics step in proportion. Its timers read
// the millisecond clock. The clock stands still while paused; destroying the manager puts back the
// time scale and physics step it found. Main thread only.
//
//   auto* clock = SceneTimeManager::GetInstance();
//   clock->OrderTimeBrake(0.2f, 1);               // slow motion, back to normal over a second
//   FrequencyTimer spawn = clock->CreateFrequencyTimer(0.5f);

#include "helper_library/singletons/component_singleton.h"
#include "helper_library/time/time_scale_value.h"

namespace helper {

class ActivityTimer;
class FrequencyTimer;

class SceneTimeManager : public ComponentSingleton<SceneTimeManager> {
public:
    using TimeScaleValue = helper::TimeScaleValue;

    static constexpr int kStartMilliseconds = 10;

    // Milliseconds; each frame adds its whole milliseconds, the fractions dropped frame by frame.
    int CurrentTime() const { return time_; }
    float GameTime() const { return gameTime_; }
    void SetGameTime(float seconds) { gameTime_ = seconds; }
    bool IsPause() const { return pause_; }
    const TimeScaleValue& Brake() const { return brakerTimeScale_; }

    void SetPause(bool pause);
    void OrderTimeBrake(float timeScaleSpeedBrakePower, float timeScaleSpeedBrakePowerPeriod);
    // The brake's power becomes the time scale, and the base physics step times it the step.
    void UpdateTimeScale();

    // Seconds, cut to whole milliseconds.
    ActivityTimer CreateActivityTimer(float timeOfActivity, bool startActive);
    FrequencyTimer CreateFrequencyTimer(float frequency);

    // The clock of a manager, or fallback once it is gone.
    static int ClockOf(const engine::Ref<SceneTimeManager>& manager, int fallback);

    void OnUpdate() override;
    void OnDestroy() override;

protected:
    void OnSetUp() override;

private:
    int time_ = kStartMilliseconds;
    TimeScaleValue brakerTimeScale_;
    bool pause_ = false;
    float baseFixedDeltaTime_ = 0.02f;
    float baseTimeScale_ = 1;
    float gameTime_ = 0;
};

}  // namespace helper
