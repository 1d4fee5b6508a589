/*
 * Computes a note's loudness over time. The constructor clamps the stages and fits them to the
 * duration once, so that Level only has to find the stage a time falls in.
 */
#include "engine/audio/envelope.h"

#include <algorithm>

namespace engine {

float Envelope::Level(float t, float duration) const {
    return EnvelopeShape(*this, duration).Level(t);
}

EnvelopeShape::EnvelopeShape(const Envelope& envelope, float duration)
    : duration_(duration),
      attack_(std::max(envelope.attack, 0.0f)),
      decay_(std::max(envelope.decay, 0.0f)),
      sustain_(std::clamp(envelope.sustain, 0.0f, 1.0f)),
      release_(std::max(envelope.release, 0.0f)) {
    const float stages = attack_ + decay_ + release_;
    // Attack 0.1, decay 0.1 and release 0.2 in a duration of 0.2 shrink by half, to 0.05, 0.05 and
    // 0.1.
    if (stages > duration && stages > 0.0f) {
        const float shrink = duration / stages;
        attack_ *= shrink;
        decay_ *= shrink;
        release_ *= shrink;
    }
}

float EnvelopeShape::Level(float t) const {
    if (!(t >= 0.0f) || !(t <= duration_)) return 0.0f;
    // A zero attack or decay fails its test, so neither division meets a 0.
    if (t < attack_) return t / attack_;
    if (t < attack_ + decay_) return 1.0f - (1.0f - sustain_) * (t - attack_) / decay_;
    const float releaseStart = duration_ - release_;
    if (t < releaseStart || release_ <= 0.0f) return sustain_;
    return sustain_ * (duration_ - t) / release_;
}

}  // namespace engine
