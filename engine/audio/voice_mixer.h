#pragma once
// Our own mixer: one channel per audio source, each with a main voice and a few one-shot voices.
// The device thread renders from it and the null backend only advances it, so playback state has
// one home whichever backend runs. Every call takes the one lock; Render holds it for one buffer.

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/soft_limiter.h"

namespace engine {

class VoiceMixer {
public:
    using ChannelId = std::uint32_t;
    static constexpr int kDefaultOutputRate = 48000;
    // A source that fires one-shots faster than they end drops its oldest.
    static constexpr size_t kMaxOneShots = 16;

    struct Settings {
        float volume = 1;
        float pitch = 1;
        float pan = 0;  // -1 left .. 1 right
        bool mute = false;
        bool loop = false;
        std::shared_ptr<const AudioMixerGroup> group;  // none: the default output
    };
    struct State {
        bool playing = false;  // the main voice
        int oneShots = 0;
        bool paused = false;
        double seconds = 0;  // position of the main voice in its clip
    };

    explicit VoiceMixer(int outputRate = kDefaultOutputRate);

    int OutputRate() const;
    void SetOutputRate(int rate);

    ChannelId AddChannel();
    void RemoveChannel(ChannelId id);
    size_t ChannelCount() const;

    // Calls on an unknown channel do nothing.
    void Configure(ChannelId id, const Settings& settings);
    void Play(ChannelId id, std::shared_ptr<const AudioClip> clip, double startSeconds);
    void PlayOneShot(ChannelId id, std::shared_ptr<const AudioClip> clip, float volumeScale);
    void Stop(ChannelId id, bool includeOneShots = true);
    void SetPaused(ChannelId id, bool paused);
    // Moves the main voice, clamped into its clip.
    void Seek(ChannelId id, double seconds);
    State StateOf(ChannelId id) const;

    // Moves every unpaused voice on by real seconds without producing sound (the null backend).
    void Advance(double seconds);
    // Mixes the next frames into interleaved stereo, scaled by the listener volume and limited.
    void Render(float* stereo, int frames);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // in clip frames
        float volumeScale = 1;
        bool active = false;
    };
    struct Channel {
        Settings settings;
        bool paused = false;
        Voice main;
        std::vector<Voice> oneShots;
    };

    Channel* Find(ChannelId id);
    const Channel* Find(ChannelId id) const;
    static void AdvanceVoice(Voice& voice, double clipFrames, bool loop);
    void MixVoice(Voice& voice, bool loop, const Settings& settings, float gain, float* stereo,
                  int frames) const;

    mutable std::mutex mutex_;
    int outputRate_;
    ChannelId nextId_ = 1;
    std::unordered_map<ChannelId, Channel> channels_;
    SoftLimiter limiter_;
};

}  // namespace engine
