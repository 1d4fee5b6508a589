/*
 * Interpolates a power linearly from start to target. Ordering sets the ends and resets the
 * elapsed time; OnUpdate then advances it until the period is over.
 */
#include "helper_library/time/time_scale_value.h"

#include <algorithm>

#include "engine/time/time.h"

namespace helper {

void TimeScaleValue::OrderTimeScale(float desiredPower) {
    curPower_ = startPower_ = desPower_ = desiredPower;
    period_ = -1;
    curTime_ = 0;
    lerpingTimeScale_ = false;
}

void TimeScaleValue::OrderTimeScale(float startPower, float normalPower, float period) {
    // Written as a negation so that NaN jumps to the target too.
    if (!(period > 0)) {
        OrderTimeScale(normalPower);
        return;
    }
    curPower_ = startPower_ = startPower;
    desPower_ = normalPower;
    period_ = period;
    curTime_ = 0;
    lerpingTimeScale_ = true;
}

bool TimeScaleValue::OnUpdate() {
    if (!lerpingTimeScale_) return false;
    // The frame's real length, also while the brake holds the time scale at 0.
    curTime_ += std::min(engine::Time::UnscaledDeltaTime(), engine::Time::MaximumDeltaTime());
    const float progress = curTime_ / period_;
    if (progress < 1) {
        // From 0.2 to 1, half way through the period, this gives 0.2 + 0.8 * 0.5 = 0.6.
        curPower_ = startPower_ + (desPower_ - startPower_) * progress;
    } else {
        // Assigns the target itself, so a long last frame cannot overshoot it.
        curPower_ = startPower_ = desPower_;
        lerpingTimeScale_ = false;
        period_ = -1;
        curTime_ = 0;
    }
    return true;
}

}  // namespace helper
