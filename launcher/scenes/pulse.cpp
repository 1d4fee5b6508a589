/*
 * Each frame advances a phase, turns it into a sine and writes the result as the object's local
 * scale. The scale is set absolutely around 1, so it replaces whatever scale the object had.
 */
#include "launcher/scenes/pulse.h"

#include <cmath>
#include <numbers>

#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace launcher {

void Pulse::OnUpdate() {
    // Unscaled time keeps the pulse moving while game time is stopped. The wrap holds the phase
    // below 1, so float precision doesn't fade over a long run.
    phase_ = std::fmod(phase_ + engine::Time::UnscaledDeltaTime() / kPeriodSeconds, 1.0f);
    // A phase of 0.25, 0.3 s into the 1.2 s period, gives 1.05; a phase of 0.75 gives 0.95.
    float scale = 1.0f + kAmount * std::sin(2.0f * std::numbers::pi_v<float> * phase_);
    transform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace launcher
