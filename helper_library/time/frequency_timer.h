#pragma once
// Fires at most once per period of its scene clock (milliseconds): a test passes when strictly
// more than one period has gone since the last tick, and the next period counts from that test.
// A new timer counts its last tick at 0 of the clock, so one made late ticks at its first test.

#include "engine/core/ref.h"

namespace helper {

class SceneTimeManager;

class FrequencyTimer {
public:
    FrequencyTimer(SceneTimeManager* timeManager, int timeFrequency);

    // Consumes a tick when it passes.
    bool EnoughTimeLeft();
    bool CheckEnoughTimeLeft();
    // The clock at the last query minus the last tick; reads no clock.
    int GetFrequencyOffset() const { return currentTick_ - prevTickCount_; }
    // Percent of the period gone since the last tick; above 100 once overdue.
    float GetFrequencyProgress();
    void Restart();
    // The next test passes one period earlier.
    void ForceTime() { prevTickCount_ -= frequency_; }
    int TickCount() const;

private:
    int firstTimeCall_ = 0;
    int prevTickCount_ = 0;
    int currentTick_ = 0;
    int frequency_ = 0;
    engine::Ref<SceneTimeManager> timeManager_;
};

}  // namespace helper
