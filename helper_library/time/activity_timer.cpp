/*
 * Tells whether a period is still running by comparing the scene clock with a stored start.
 * Nothing counts down, so the timer needs no update; restarting or ending it only moves the start.
 */
#include "helper_library/time/activity_timer.h"

#include <cstdint>

#include "helper_library/time/scene_time_manager.h"

namespace helper {

ActivityTimer::ActivityTimer(SceneTimeManager* timeManager, int timeOfActivity, bool startActive)
    : timeOfActivity_(timeOfActivity), timeManager_(timeManager) {
    currentTick_ = TickCount();
    // Started inactive at clock 5000 with period 2000, the start is 3000 and the elapsed 2000 is
    // no longer below the period.
    firstTimeCall_ = startActive ? currentTick_ : currentTick_ - timeOfActivity;
}

int ActivityTimer::TickCount() const {
    // Once the manager is gone the last reading is returned, so the timer freezes.
    return SceneTimeManager::ClockOf(timeManager_, currentTick_);
}

bool ActivityTimer::IsActive() {
    if (timeOfActivity_ < 0) return true;
    currentTick_ = TickCount();
    return static_cast<std::int64_t>(currentTick_) - firstTimeCall_ < timeOfActivity_;
}

float ActivityTimer::GetProgressPercent() {
    // Also keeps a zero period, which is never active, from reaching the division.
    if (!IsActive()) return 0;
    currentTick_ = TickCount();
    const std::int64_t gone = static_cast<std::int64_t>(currentTick_) - firstTimeCall_;
    return static_cast<float>(gone * 100 / timeOfActivity_);
}

int ActivityTimer::MiliSecondsOfLife() {
    currentTick_ = TickCount();
    return firstTimeCall_ + timeOfActivity_ - currentTick_;
}

void ActivityTimer::Restart() {
    firstTimeCall_ = TickCount();
}

void ActivityTimer::SetNewLifePeriod(int lifePeriod) {
    timeOfActivity_ = lifePeriod;
    firstTimeCall_ = TickCount();
}

void ActivityTimer::Deactivate() {
    firstTimeCall_ -= timeOfActivity_;
}

}  // namespace helper
