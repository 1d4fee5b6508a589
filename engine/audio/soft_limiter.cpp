/*
 * Scales stereo frames by a gain that persists between Process calls, so a recovery runs on
 * smoothly across buffer borders.
 */
#include "engine/audio/soft_limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

SoftLimiter::SoftLimiter(int sampleRate, float releaseSeconds) : releaseSeconds_(releaseSeconds) {
    SetSampleRate(sampleRate);
}

void SoftLimiter::SetSampleRate(int sampleRate) {
    // At 48000 Hz and 0.08 s the exponent is -1/3840, so each frame closes about 0.026% of the
    // gap.
    releaseCoefficient_ =
        1.0f - std::exp(-1.0f / (releaseSeconds_ * static_cast<float>(std::max(sampleRate, 1))));
}

void SoftLimiter::Process(float* stereo, int frames) {
    for (int i = 0; i < frames; ++i) {
        float& left = stereo[2 * i];
        float& right = stereo[2 * i + 1];
        // An infinite sample would otherwise drive the gain to 0 and mute the frames after it.
        if (!std::isfinite(left)) left = 0;
        if (!std::isfinite(right)) right = 0;
        const float peak = std::max(std::fabs(left), std::fabs(right));
        const float wanted = peak > kCeiling ? kCeiling / peak : 1.0f;
        if (wanted < gain_)
            gain_ = wanted;
        else  // moves towards wanted without passing it, so the ceiling holds
            gain_ += (wanted - gain_) * releaseCoefficient_;
        left *= gain_;
        right *= gain_;
    }
}

}  // namespace engine
