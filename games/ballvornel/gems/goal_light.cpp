/*
 * Shapes elapsed time into a triangle wave: at 2.25 s, t is 0.5 and the value 0.55.
 */
#include "games/ballvornel/gems/goal_light.h"

#include <cmath>

#include "engine/time/time.h"

namespace ballvornel {

void GoalLight::OnUpdate() {
    elapsed_ = std::fmod(elapsed_ + engine::Time::DeltaTime(), 2 * kHalfPeriod);
    float t = elapsed_ <= kHalfPeriod ? elapsed_ / kHalfPeriod : 2 - elapsed_ / kHalfPeriod;
    value_ = kLow + (kHigh - kLow) * t;
}

}  // namespace ballvornel
