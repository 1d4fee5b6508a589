#pragma once
// Plays sounds through named audio sources (AudioSourceController) and a default one, with a global
// mute that is stored under "Mute" and read back at the next launch.
//
// A command plays on the source it names (the default one when it names none, or one that is not
// registered, with a warning): as a one-shot at the source's volume times the entry, layer, master
// and caller volumes, or set as the source's clip and started, that product going into the
// controller's volume scale. One-shots are skipped while muted; a set-and-play still starts, and
// stays silent through its controller until the mute is lifted. One instance: a later one is
// refused with a warning.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "toolkit/audiokit/audio_source_controller.h"
#include "toolkit/audiokit/play_sound_command.h"
#include "toolkit/audiokit/sound.h"
#include "toolkit/audiokit/sound_asset.h"
#include "toolkit/audiokit/sound_property.h"

namespace AudioKit {

class AudioManager : public engine::SingleInstance<AudioManager> {
public:
    static inline const std::string lastLaunchMuteSaveKey = "Mute";

    // Candidates for the default source: the first that is active and enabled.
    std::vector<engine::Ref<AudioSourceController>> defaultSoundAudioSources;
    // Assets played by their names; each name once.
    std::vector<std::shared_ptr<SoundAsset>> soundAssetsCallableByName;

    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    // The stored flag, whatever type it was stored as (a number not 0, or "true").
    static bool LastLaunchMute();
    static void SetLastLaunchMute(bool mute);

    void PlaySound(const SoundProperty& soundProperty, float volume);
    void PlaySound(const std::string& soundName, float volume);
    void PlaySound(const std::shared_ptr<SoundAsset>& soundAsset, float volume);
    void PlaySound(Sound& sound, float volume);
    void PlaySound(const PlaySoundCommand& playSoundCommand, float volume);

    // Sets the clip, loop, volume and pitch scales of the controller's source (the default one
    // without a controller) and starts it, or has it start when it is enabled.
    void SetAndPlaySound(AudioSourceController* audioSourceController, std::shared_ptr<engine::AudioClip> clip,
                         float volumeScale, bool loop, float pitch);

    // One-shots; none while muted.
    void PlaySound(std::shared_ptr<engine::AudioClip> clip, float volumeScale);
    void PlaySound(std::shared_ptr<engine::AudioClip> clip, engine::AudioSource* audioSource);
    void PlaySound(std::shared_ptr<engine::AudioClip> clip, AudioSourceController* audioSourceController,
                   float volumeScale);
    void PlaySound(std::shared_ptr<engine::AudioClip> clip, engine::AudioSource* audioSource, float volumeScale);

    // By object name; a second controller of a name already taken is refused (logged).
    void Register(AudioSourceController* audioSourceController);
    void Unregister(AudioSourceController* audioSourceController);
    AudioSourceController* Find(const std::string& name) const;

    // None, with a warning, when no candidate is active and enabled.
    AudioSourceController* MainActiveAudioSourceController() const;

    void OnCreate() override;

private:
    std::map<std::string, std::shared_ptr<SoundAsset>> soundByName_;
    std::map<std::string, engine::Ref<AudioSourceController>> audioSourceByNames_;
    bool mute_ = false;
};

}  // namespace AudioKit
