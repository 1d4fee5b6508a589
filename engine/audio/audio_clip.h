#pragma once
// Decoded or synthesised sound: float samples in [-1, 1], interleaved when stereo.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kMinSampleRate = 8000;
    static constexpr int kMaxSampleRate = 192000;

    // Bad input is logged and repaired: a sample rate out of range becomes 48000, a channel count
    // other than 1 or 2 becomes 1, a ragged stereo tail is dropped and non-finite samples become 0.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int sampleRate = 48000, int channels = 1);

    const std::string& Name() const { return name_; }
    // Frames per channel.
    int Samples() const { return frames_; }
    int Channels() const { return channels_; }
    int Frequency() const { return sampleRate_; }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }
    const std::vector<float>& Data() const { return data_; }
    // Largest magnitude of any sample.
    float Peak() const;

private:
    AudioClip() = default;

    std::string name_;
    std::vector<float> data_;
    int frames_ = 0;
    int channels_ = 1;
    int sampleRate_ = 48000;
};

}  // namespace engine
