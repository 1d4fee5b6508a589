#pragma once
// One-line clips for the common cases; ClipSynth builds anything longer.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/waveform.h"

namespace engine {

class Synth {
public:
    // A short note that starts at once and dies away.
    static std::shared_ptr<AudioClip> Blip(float frequency, float seconds, Waveform wave = Waveform::Sine);
    // Notes together, with a soft end.
    static std::shared_ptr<AudioClip> Chord(const std::vector<float>& frequencies, float seconds);
    // Low-passed noise that dies away (cutoff 0: white).
    static std::shared_ptr<AudioClip> NoiseBurst(float seconds, float cutoff);
    // A sine gliding from one pitch to another.
    static std::shared_ptr<AudioClip> Sweep(float startFrequency, float endFrequency, float seconds);
};

}  // namespace engine
