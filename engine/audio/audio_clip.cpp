/*
 * Builds clips from raw interleaved samples and measures their peak. Create repairs bad input with
 * a warning instead of failing, so callers get a usable clip even from an empty sample list.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int sampleRate,
                                             int channels) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) {
        Log::Warning("Audio clip '" + name + "': sample rate " + std::to_string(sampleRate) +
                     " is out of range, using 48000");
        sampleRate = 48000;
    }
    if (channels != 1 && channels != 2) {
        Log::Warning("Audio clip '" + name + "': " + std::to_string(channels) +
                     " channels are not supported, reading the samples as mono");
        channels = 1;
    }
    // Runs after the channel count is settled, so only stereo can leave a remainder, and of one
    // sample at most: 5 samples become 4, which is 2 frames.
    if (samples.size() % static_cast<size_t>(channels) != 0) {
        Log::Warning("Audio clip '" + name + "': a stereo clip ends in half a frame, dropping it");
        samples.pop_back();
    }
    size_t repaired = 0;
    for (float& s : samples)
        if (!std::isfinite(s)) {
            s = 0;
            ++repaired;
        }
    if (repaired)
        Log::Warning("Audio clip '" + name + "': " + std::to_string(repaired) +
                     " non-finite samples set to 0");

    clip->name_ = std::move(name);
    clip->data_ = std::move(samples);
    clip->channels_ = channels;
    clip->sampleRate_ = sampleRate;
    // Counted from data_, because samples has been moved from by now.
    clip->frames_ = static_cast<int>(clip->data_.size() / static_cast<size_t>(channels));
    return clip;
}

// Takes the largest magnitude, so -0.8 outweighs 0.5; a clip without samples gives 0.
float AudioClip::Peak() const {
    float peak = 0;
    for (float s : data_) peak = std::max(peak, std::fabs(s));
    return peak;
}

}  // namespace engine
