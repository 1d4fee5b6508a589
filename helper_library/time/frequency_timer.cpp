/*
 * Measures the time since the last tick on the scene clock. Queries refresh currentTick_, but only
 * EnoughTimeLeft, Restart and ForceTime move the last tick.
 */
#include "helper_library/time/frequency_timer.h"

#include <cstdint>

#include "helper_library/time/scene_time_manager.h"

namespace helper {

FrequencyTimer::FrequencyTimer(SceneTimeManager* timeManager, int timeFrequency)
    : frequency_(timeFrequency), timeManager_(timeManager) {
    firstTimeCall_ = currentTick_ = TickCount();
}

int FrequencyTimer::TickCount() const {
    return SceneTimeManager::ClockOf(timeManager_, currentTick_);
}

bool FrequencyTimer::CheckEnoughTimeLeft() {
    currentTick_ = TickCount();
    // Widened to 64 bits so the subtraction cannot overflow. With a period of 500, a gap of 500
    // fails and 501 passes.
    return static_cast<std::int64_t>(currentTick_) - prevTickCount_ > frequency_;
}

bool FrequencyTimer::EnoughTimeLeft() {
    if (!CheckEnoughTimeLeft()) return false;
    // Reuses the reading just tested, so test and tick agree.
    prevTickCount_ = currentTick_;
    return true;
}

float FrequencyTimer::GetFrequencyProgress() {
    currentTick_ = TickCount();
    return static_cast<float>(static_cast<std::int64_t>(currentTick_) - prevTickCount_) * 100.0f /
           static_cast<float>(frequency_);
}

void FrequencyTimer::Restart() {
    firstTimeCall_ = prevTickCount_ = TickCount();
}

}  // namespace helper
