/*
 * Turns frame time into mixed samples and folds their magnitude into a peak that reading resets.
 */
#include "engine/audio/output_meter.h"

#include <cmath>

namespace engine {

void OutputMeter::OnFrame(double realSeconds) {
    if (!(realSeconds > 0)) return;
    owed_ += realSeconds * mixer_->OutputRate();
    int frames = static_cast<int>(owed_);
    if (frames <= 0) return;
    // At 48000 Hz, 0.01671 s owes 802.08 frames: 802 are mixed, 0.08 waits.
    owed_ -= frames;
    buffer_.resize(2 * static_cast<size_t>(frames));
    mixer_->Render(buffer_.data(), frames);
    for (float sample : buffer_) peak_ = std::max(peak_, std::abs(sample));
}

float OutputMeter::TakePeak() {
    float peak = peak_;
    peak_ = 0;
    return peak;
}

}  // namespace engine
