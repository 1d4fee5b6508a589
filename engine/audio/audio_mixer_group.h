#pragma once
// A bus of a mixer: sources routed to it are scaled by its volume and by every ancestor's.

#include <atomic>
#include <memory>
#include <string>

namespace engine {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent);

    const std::string& Name() const { return name_; }
    const AudioMixerGroup* Parent() const { return parent_.get(); }

    float VolumeDecibels() const { return volumeDb_.load(std::memory_order_relaxed); }
    // Clamped to [-80, 20] dB; NaN is logged and ignored.
    void SetVolumeDecibels(float decibels);
    // This group's linear gain times its ancestors'; read by the mixing thread.
    float EffectiveGain() const;

private:
    std::string name_;
    std::shared_ptr<const AudioMixerGroup> parent_;
    std::atomic<float> volumeDb_{0.0f};
};

}  // namespace engine
