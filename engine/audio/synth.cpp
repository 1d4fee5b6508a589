/*
 * Builds each clip with one ClipSynth step and an envelope derived from its length.
 */
#include "engine/audio/synth.h"

#include <algorithm>

#include "engine/audio/clip_synth.h"

namespace engine {
namespace {
// A soft fade at both ends keeps short clips free of clicks.
Envelope Soft(float seconds) {
    // The fade-out is 30% of the clip up to a cap: 0.1 s gets 0.03 s, 1 s gets 0.05 s.
    return Envelope{0.005f, 0.0f, 1.0f, std::min(0.05f, seconds * 0.3f)};
}
}  // namespace

std::shared_ptr<AudioClip> Synth::Blip(float frequency, float seconds, Waveform wave) {
    return ClipSynth().Tone(wave, frequency, seconds, Envelope::Decaying(seconds)).Build("blip");
}

std::shared_ptr<AudioClip> Synth::Chord(const std::vector<float>& frequencies, float seconds) {
    // A 1 s chord decays for 0.3 s and releases for 0.4 s, which with the 0.01 s attack leaves
    // 0.29 s held at 0.6.
    return ClipSynth()
        .Chord(Waveform::Sine, frequencies, seconds, Envelope{0.01f, seconds * 0.3f, 0.6f, seconds * 0.4f})
        .Build("chord");
}

std::shared_ptr<AudioClip> Synth::NoiseBurst(float seconds, float cutoff) {
    return ClipSynth().Noise(seconds, cutoff, Envelope::Decaying(seconds, 0.002f)).Build("noise");
}

std::shared_ptr<AudioClip> Synth::Sweep(float startFrequency, float endFrequency, float seconds) {
    return ClipSynth()
        .Sweep(Waveform::Sine, startFrequency, endFrequency, seconds, Soft(seconds))
        .Build("sweep");
}

}  // namespace engine
