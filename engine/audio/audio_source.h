#pragma once
// Plays clips from an object: a main clip (Play, Pause, Stop, loop, Time) and fire-and-forget
// one-shots that share its volume, pitch, pan, mute and output. Playback keeps real time.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/voice_mixer.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // A new clip stops the main voice; one-shots play on.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Out-of-range values are clamped and NaN is ignored, both logged.
    float Volume() const { return settings_.volume; }
    void SetVolume(float volume);  // [0, 1]
    float Pitch() const { return settings_.pitch; }
    void SetPitch(float pitch);  // [0, 3]; 2 plays twice as fast and an octave up
    float PanStereo() const { return settings_.pan; }
    void SetPanStereo(float pan);  // -1 left .. 1 right
    bool Loop() const { return settings_.loop; }
    void SetLoop(bool loop);
    // Muted sources stay silent but keep time.
    bool Mute() const { return settings_.mute; }
    void SetMute(bool mute);
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }
    // None plays straight to the default output, which group volumes leave alone.
    const std::shared_ptr<AudioMixerGroup>& OutputGroup() const { return group_; }
    void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group);

    // Resumes a paused source; restarts a playing one; otherwise starts at Time (0 unless set).
    // Logged and ignored without a clip or while the source is disabled.
    void Play();
    // Plays over whatever sounds, never loops, and leaves Time alone.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // Ends the main clip and every one-shot; Time goes back to 0.
    void Stop();
    // Holds every voice where it is; a paused source stays silent until UnPause or Play.
    void Pause();
    void UnPause();

    // True while the main clip or a one-shot sounds and the source is not paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the main clip.
    float Time() const;
    // Clamped into the clip (logged when outside it).
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    VoiceMixer* Mixer();
    void PushSettings();
    bool CanPlay(const char* what) const;
    void Release();

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    VoiceMixer::Settings settings_;
    bool playOnEnable_ = false;
    float startTime_ = 0;  // where the next Play from rest begins
    // Shared so that the mixer outlives a source destroyed after its runtime's systems.
    std::shared_ptr<VoiceMixer> mixer_;
    VoiceMixer::ChannelId channel_ = 0;
};

}  // namespace engine
