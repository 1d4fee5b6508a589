#pragma once
// Builds a clip from a short description: notes, sweeps, chords and noise bursts, each shaped by an
// envelope, one after another (concatenation) or layered over each other. Build normalises the
// result to a peak below 1 so no clip ever clips.
//
//   auto coin = ClipSynth().Tone(Waveform::Sine, 988, 0.06f).Tone(Waveform::Sine, 1319, 0.2f,
//                                Envelope::Decaying(0.2f)).Build("coin", 0.6f);

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/envelope.h"
#include "engine/audio/waveform.h"

namespace engine {

class ClipSynth {
public:
    static constexpr int kDefaultSampleRate = 48000;
    static constexpr float kMaxSeconds = 30.0f;
    static constexpr float kDefaultPeak = 0.9f;

    explicit ClipSynth(int sampleRate = kDefaultSampleRate);

    int SampleRate() const { return sampleRate_; }
    float Length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }
    const std::vector<float>& Samples() const { return samples_; }

    // Each appends a part at the end. A length that is not positive is logged and skipped; a
    // frequency outside (0, Nyquist) is logged and its part stays silent, keeping its time. The
    // whole is capped at kMaxSeconds.
    ClipSynth& Tone(Waveform wave, float frequency, float seconds, const Envelope& envelope = {},
                    float gain = 1.0f);
    // Glides in pitch at an even musical rate (exponentially in Hz).
    ClipSynth& Sweep(Waveform wave, float startFrequency, float endFrequency, float seconds,
                     const Envelope& envelope = {}, float gain = 1.0f);
    // Several tones at once, each at gain / count.
    ClipSynth& Chord(Waveform wave, const std::vector<float>& frequencies, float seconds,
                     const Envelope& envelope = {}, float gain = 1.0f);
    // White noise, or low-passed when the cutoff lies in (0, Nyquist).
    ClipSynth& Noise(float seconds, float cutoff = 0.0f, const Envelope& envelope = {}, float gain = 1.0f);
    // Low-passed noise whose cutoff glides, e.g. a rising whoosh.
    ClipSynth& NoiseSweep(float seconds, float startCutoff, float endCutoff, const Envelope& envelope = {},
                          float gain = 1.0f);
    ClipSynth& Rest(float seconds);

    // Appends another description's sound.
    ClipSynth& Then(const ClipSynth& other);
    // Adds another description's sound on top, starting at the given time, growing if it must.
    ClipSynth& Layer(const ClipSynth& other, float atSeconds = 0.0f);

    // Noise is the same for the same seed.
    ClipSynth& Seed(std::uint32_t seed);

    // Scales the sound so its largest sample is peak (clamped into (0, 1]); silence stays silent.
    std::shared_ptr<AudioClip> Build(std::string name, float peak = kDefaultPeak) const;

private:
    // Frames a new part of this length may take, 0 when it must be skipped.
    int PartFrames(float seconds, const char* what) const;
    bool AudibleFrequency(float frequency, const char* what) const;
    bool SameRate(const ClipSynth& other) const;
    float NextNoise();

    int sampleRate_;
    std::vector<float> samples_;
    std::uint32_t noise_ = 0x9E3779B9u;
};

}  // namespace engine
