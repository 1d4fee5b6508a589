#pragma once
// Active for a period after it was (re)started, by its scene clock in milliseconds; a negative
// period is active for ever.

#include "engine/core/ref.h"

namespace helper {

class SceneTimeManager;

class ActivityTimer {
public:
    // startActive false: the period is already over at creation.
    ActivityTimer(SceneTimeManager* timeManager, int timeOfActivity, bool startActive);

    bool IsActive();
    // Whole percent of the period gone, 0 when not active.
    float GetProgressPercent();
    // Milliseconds left; negative once over.
    int MiliSecondsOfLife();
    int TimeOfActivity() const { return timeOfActivity_; }
    int TickCount() const;
    void Restart();
    void SetNewLifePeriod(int lifePeriod);
    // Moves the start one period back, which ends a running period.
    void Deactivate();

private:
    int firstTimeCall_ = 0;
    int currentTick_ = 0;
    int timeOfActivity_ = 0;
    engine::Ref<SceneTimeManager> timeManager_;
};

}  // namespace helper
