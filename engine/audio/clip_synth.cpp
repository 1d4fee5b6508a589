/*
 * Renders sounds into one growing mono buffer and hands out a normalised copy as a clip. The
 * methods that generate sound ask PartFrames how much fits, append that many zero frames and then
 * fill them, so a part that cannot sound still takes its time. Then and Layer bring in the
 * finished samples of another synth. Levels may pass 1 while building, since scaling waits for
 * Build. The noise state runs on from part to part, so the order of noise calls affects what they
 * produce.
 */
#include "engine/audio/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/log.h"

namespace engine {

ClipSynth::ClipSynth(int sampleRate) : sampleRate_(sampleRate) {
    if (sampleRate < AudioClip::kMinSampleRate || sampleRate > AudioClip::kMaxSampleRate) {
        Log::Warning("Clip synth: sample rate " + std::to_string(sampleRate) + " is out of range, using " +
                     std::to_string(kDefaultSampleRate));
        sampleRate_ = kDefaultSampleRate;
    }
}

int ClipSynth::PartFrames(float seconds, const char* what) const {
    // Written as a negated comparison so that NaN is skipped too.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Log::Warning(std::string("Clip synth: ") + what + " of " + std::to_string(seconds) + " s skipped");
        return 0;
    }
    const double maxFrames = static_cast<double>(kMaxSeconds) * sampleRate_;
    // Room is what the cap leaves: at 48000 Hz it is 1440000 frames, so with 1430000 in use a 1 s
    // part gets 10000. A length under half a frame rounds to 0 below and is dropped without a log.
    const double room = maxFrames - static_cast<double>(samples_.size());
    const double wanted = std::round(static_cast<double>(seconds) * sampleRate_);
    if (wanted > room) {
        Log::Warning(std::string("Clip synth: ") + what + " cut to keep the clip within " +
                     std::to_string(static_cast<int>(kMaxSeconds)) + " s");
        return static_cast<int>(std::max(room, 0.0));
    }
    return static_cast<int>(wanted);
}

bool ClipSynth::AudibleFrequency(float frequency, const char* what) const {
    // NaN fails both comparisons and so counts as inaudible.
    if (frequency > 0.0f && frequency < 0.5f * static_cast<float>(sampleRate_)) return true;
    Log::Warning(std::string("Clip synth: ") + what + " at " + std::to_string(frequency) +
                 " Hz cannot sound at " + std::to_string(sampleRate_) + " Hz, left silent");
    return false;
}

ClipSynth& ClipSynth::Tone(Waveform wave, float frequency, float seconds, const Envelope& envelope,
                           float gain) {
    return Chord(wave, {frequency}, seconds, envelope, gain);
}

ClipSynth& ClipSynth::Sweep(Waveform wave, float startFrequency, float endFrequency, float seconds,
                            const Envelope& envelope, float gain) {
    const int frames = PartFrames(seconds, "sweep");
    if (frames == 0) return *this;
    const size_t begin = samples_.size();
    samples_.resize(begin + static_cast<size_t>(frames), 0.0f);
    if (!AudibleFrequency(startFrequency, "sweep") || !AudibleFrequency(endFrequency, "sweep")) return *this;
    const double rate = sampleRate_;
    const double ratio = static_cast<double>(endFrequency) / startFrequency;
    double phase = 0;
    // Shaped over the requested length, not the frames granted, so a part cut by the cap loses its
    // end instead of being squeezed.
    const EnvelopeShape shape(envelope, seconds);
    for (int i = 0; i < frames; ++i) {
        const double t = i / rate;
        // Cycles per sample at time t. From 220 to 880 Hz the ratio is 4, so halfway through the
        // pitch is 220 * 4^0.5 = 440 Hz, one octave up with one to go.
        const double step = startFrequency * std::pow(ratio, t / seconds) / rate;
        samples_[begin + i] = gain * shape.Level(static_cast<float>(t)) * WaveSample(wave, phase, step);
        // The pitch changes with each sample, so phase has to be summed; index times the current
        // step would make the wave jump.
        phase += step;
    }
    return *this;
}

ClipSynth& ClipSynth::Chord(Waveform wave, const std::vector<float>& frequencies, float seconds,
                            const Envelope& envelope, float gain) {
    const int frames = PartFrames(seconds, "tone");
    if (frames == 0) return *this;
    const size_t begin = samples_.size();
    samples_.resize(begin + static_cast<size_t>(frames), 0.0f);
    if (frequencies.empty()) {
        Log::Warning("Clip synth: a chord without notes left silent");
        return *this;
    }
    // Divided by the number of notes asked for: three at gain 0.9 get 0.3 each, and an inaudible
    // one still counts, so the others do not grow louder.
    const float each = gain / static_cast<float>(frequencies.size());
    // The envelope is the same for every note: its level is read once per sample.
    std::vector<float> levels(static_cast<size_t>(frames));
    const EnvelopeShape shape(envelope, seconds);
    for (int i = 0; i < frames; ++i)
        levels[i] = each * shape.Level(static_cast<float>(i) / static_cast<float>(sampleRate_));
    for (float frequency : frequencies) {
        if (!AudibleFrequency(frequency, "tone")) continue;
        const double step = frequency / static_cast<double>(sampleRate_);
        for (int i = 0; i < frames; ++i) {
            // Phase from the sample index, not a running sum, so long notes stay in tune; the
            // index only grows, so the whole cycles come off by floor (fmod's answer, faster).
            const double cycles = step * i;
            const double phase = cycles - std::floor(cycles);
            samples_[begin + i] += levels[i] * WaveSample(wave, phase, step);
        }
    }
    return *this;
}

ClipSynth& ClipSynth::Noise(float seconds, float cutoff, const Envelope& envelope, float gain) {
    // Equal cutoffs make the sweep's ratio 1, which holds the filter steady; the default cutoff of
    // 0 turns filtering off.
    return NoiseSweep(seconds, cutoff, cutoff, envelope, gain);
}

float ClipSynth::NextNoise() {
    // xorshift32: the same sequence on every platform.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // Maps the 32-bit state onto -1 to 1: 3221225472 / 2147483648 - 1 = 0.5.
    return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
}

ClipSynth& ClipSynth::NoiseSweep(float seconds, float startCutoff, float endCutoff, const Envelope& envelope,
                                 float gain) {
    const int frames = PartFrames(seconds, "noise");
    if (frames == 0) return *this;
    const size_t begin = samples_.size();
    samples_.resize(begin + static_cast<size_t>(frames), 0.0f);
    const float nyquist = 0.5f * static_cast<float>(sampleRate_);
    // Both ends have to lie inside the range; if either does not, the whole burst is left as white
    // noise.
    const bool filtered =
        startCutoff > 0.0f && startCutoff < nyquist && endCutoff > 0.0f && endCutoff < nyquist;
    const double ratio = filtered ? static_cast<double>(endCutoff) / startCutoff : 1.0;
    // Two one-pole stages: a gentle 12 dB per octave slope.
    float stage1 = 0, stage2 = 0;
    const EnvelopeShape shape(envelope, seconds);
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate_);
        float sample = NextNoise();
        if (filtered) {
            const double cutoff = startCutoff * std::pow(ratio, t / seconds);
            // Share of the gap to the input that a stage closes per sample: about 0.123 for 1000
            // Hz at 48000 Hz. A higher cutoff brings it nearer 1 and lets more treble through.
            const float k =
                static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate_));
            stage1 += k * (sample - stage1);
            stage2 += k * (stage1 - stage2);
            sample = stage2;
        }
        samples_[begin + i] = gain * shape.Level(t) * sample;
    }
    return *this;
}

ClipSynth& ClipSynth::Rest(float seconds) {
    const int frames = PartFrames(seconds, "rest");
    samples_.resize(samples_.size() + static_cast<size_t>(frames), 0.0f);
    return *this;
}

// Samples are joined frame for frame without resampling, so a sound of another rate would change
// in pitch and length.
bool ClipSynth::SameRate(const ClipSynth& other) const {
    if (other.sampleRate_ == sampleRate_) return true;
    Log::Warning("Clip synth: cannot join sounds of " + std::to_string(other.sampleRate_) + " Hz and " +
                 std::to_string(sampleRate_) + " Hz, skipped");
    return false;
}

ClipSynth& ClipSynth::Then(const ClipSynth& other) {
    if (!SameRate(other) || other.samples_.empty()) return *this;
    // The length goes to seconds and back, but rounding restores the exact count within the cap,
    // so the copy does not run past the other buffer.
    const int frames = PartFrames(other.Length(), "joined sound");
    samples_.insert(samples_.end(), other.samples_.begin(), other.samples_.begin() + frames);
    return *this;
}

ClipSynth& ClipSynth::Layer(const ClipSynth& other, float atSeconds) {
    if (!SameRate(other) || other.samples_.empty()) return *this;
    if (!(atSeconds >= 0.0f) || !std::isfinite(atSeconds)) {
        Log::Warning("Clip synth: layer at " + std::to_string(atSeconds) + " s skipped");
        return *this;
    }
    // Layer checks the cap itself because it may overlap existing sound. At 48000 Hz, a 1 s sound
    // placed at 29.5 s would end at frame 1464000; it is cut to 1440000 and keeps 24000 frames.
    const size_t maxFrames = static_cast<size_t>(kMaxSeconds * static_cast<float>(sampleRate_));
    const size_t offset = static_cast<size_t>(std::round(static_cast<double>(atSeconds) * sampleRate_));
    size_t end = offset + other.samples_.size();
    if (end > maxFrames) {
        Log::Warning("Clip synth: layer cut to keep the clip within " +
                     std::to_string(static_cast<int>(kMaxSeconds)) + " s");
        end = maxFrames;
    }
    // Nothing is left when the start lies at or past the cap.
    if (end <= offset) return *this;
    if (samples_.size() < end) samples_.resize(end, 0.0f);
    for (size_t i = offset; i < end; ++i) samples_[i] += other.samples_[i - offset];
    return *this;
}

ClipSynth& ClipSynth::Seed(std::uint32_t seed) {
    noise_ = seed ? seed : 1u;  // xorshift never leaves 0
    return *this;
}

std::shared_ptr<AudioClip> ClipSynth::Build(std::string name, float peak) const {
    if (!(peak > 0.0f) || peak > 1.0f) {
        Log::Warning("Clip synth: peak " + std::to_string(peak) + " for '" + name + "' clamped into (0, 1]");
        // NaN and values of 0 or less fall back to the default peak, and anything above 1 becomes
        // 1.
        peak = std::isnan(peak) || peak <= 0.0f ? kDefaultPeak : 1.0f;
    }
    // Works on a copy, so the synth can be extended or built again at another peak.
    std::vector<float> data = samples_;
    float loudest = 0;
    for (float s : data) loudest = std::max(loudest, std::fabs(s));
    // Silence has no level to scale by, and dividing by it would give infinity.
    if (loudest > 0.0f) {
        const float scale = peak / loudest;
        // Quiet sounds are raised as well as loud ones lowered: for a peak of 0.9, a loudest
        // sample of 0.3 scales by 3 and one of 1.5 by 0.6. The clamp catches rounding just past
        // the peak.
        for (float& s : data) s = std::clamp(s * scale, -peak, peak);
    }
    return AudioClip::Create(std::move(name), std::move(data), sampleRate_, 1);
}

}  // namespace engine
