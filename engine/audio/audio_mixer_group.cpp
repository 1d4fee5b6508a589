/*
 * Holds a group's volume in decibels and works out the linear gain on request by walking up the
 * parents, so a parent's change reaches its children at their next read.
 */
#include "engine/audio/audio_mixer_group.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/decibels.h"
#include "engine/core/log.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent)
    : name_(std::move(name)), parent_(std::move(parent)) {}

void AudioMixerGroup::SetVolumeDecibels(float decibels) {
    if (std::isnan(decibels)) {
        Log::Warning("Mixer group '" + name_ + "': volume NaN ignored");
        return;
    }
    volumeDb_.store(std::clamp(decibels, kSilenceDecibels, kMaxDecibels), std::memory_order_relaxed);
}

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    // Multiplying linear gains adds decibels: -6 dB under a parent at -4 dB, with Master at 0,
    // gives -10 dB.
    for (const AudioMixerGroup* g = this; g; g = g->parent_.get())
        gain *= DecibelToLinear(g->VolumeDecibels());
    return gain;
}

}  // namespace engine
