#pragma once
// Fire-and-forget sounds: each Play makes an object "Audio: <clip>" carrying one source, starts the
// clip once and destroys the object when it has played (in real time). The caller gets the source
// and may still change its pitch or volume. The emitter forms follow the emitter (the main camera by
// default), go to the configured mixer group and never start the same clip twice in a row within
// one frame; the point form stands still, goes to the default output and keeps no such count.
//
//   AudioPlayer::GetOrCreateInstance()->Play(clip);
//
// One player per process, kept across scene loads. Every form may return none.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "helper_library/singletons/component_singleton.h"

namespace helper {

class AudioPlayer : public ComponentSingleton<AudioPlayer> {
public:
    static constexpr const char* kObjectPrefix = "Audio: ";
    static constexpr const char* kVolumeParameter = "SoundVolume";

    // Scene data; none on a player created on demand, whose sounds go to the default output.
    std::shared_ptr<engine::AudioMixer> audioMixer;
    std::shared_ptr<engine::AudioMixerGroup> soundMixerGroup;

    engine::AudioSource* Play(std::shared_ptr<engine::AudioClip> clip, engine::Transform* emitter,
                              float volume = 1, float pitch = 1, bool loop = false);
    // At the main camera of the scene last loaded.
    engine::AudioSource* Play(std::shared_ptr<engine::AudioClip> clip);
    // Looping at the main camera; the player never stops or destroys it.
    engine::AudioSource* PlayLoop(std::shared_ptr<engine::AudioClip> clip);
    // Standing at a world point, on the default output.
    engine::AudioSource* Play(std::shared_ptr<engine::AudioClip> clip, glm::vec3 point, float volume = 1,
                              float pitch = 1);
    // "SoundVolume" of audioMixer at 0 dB (true) or -80 dB (false); not stored.
    void SetVolume(bool volume);

    bool PersistsAcrossScenes() const override { return true; }

protected:
    void OnSetUp() override;
    void OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode) override;

private:
    engine::Ref<engine::Camera> mainCamera_;
    std::shared_ptr<engine::AudioMixerGroup> defaultAudioMixerGroup_;
    std::shared_ptr<engine::AudioClip> prevClip_;
    int prevFrameCount_ = 0;
};

}  // namespace helper
