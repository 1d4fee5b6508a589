/*
 * Resolves a sound request step by step: a property leads to a name or an asset, the asset to its
 * sound, the sound to its next command, and the command to a clip on a source. The command then
 * goes either to SetAndPlaySound or to a one-shot overload. Controllers add themselves to the name
 * map through Register, while assets are indexed in OnCreate, so assets added to the list later
 * are not found by name.
 */
#include "toolkit/audiokit/audio_manager.h"

#include <cstdlib>

#include "engine/core/ascii.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/prefs/prefs.h"

namespace AudioKit {
namespace {

// A flag stored as a number counts when it is not 0; as text when it reads as such a number or as
// "true".
bool ReadFlag(const std::string& key) {
    if (!engine::Prefs::HasKey(key)) return false;
    // Asks twice with different defaults: equal answers mean a stored number was read, different
    // ones that the defaults came back. The float test below works the same way.
    if (engine::Prefs::GetInt(key, 0) == engine::Prefs::GetInt(key, 1)) return engine::Prefs::GetInt(key) != 0;
    if (engine::Prefs::GetFloat(key, 0) == engine::Prefs::GetFloat(key, 1)) return engine::Prefs::GetFloat(key) != 0;
    std::string text = engine::Prefs::GetString(key);
    char* end = nullptr;
    float number = std::strtof(text.c_str(), &end);
    // The whole text must parse, so "0.0" is false and "1x" falls through to the word test. Empty
    // text needs its own check, because there too the parse ends at the terminator.
    if (!text.empty() && end && *end == '\0') return number != 0;
    return engine::ToLowerAscii(text) == "true";
}

}  // namespace

void AudioManager::OnCreate() {
    // A refused instance stops here, leaving its name map empty and the stored mute untouched.
    if (!ClaimInstance(engine::kFirstWinsWarned)) return;
    for (const std::shared_ptr<SoundAsset>& asset : soundAssetsCallableByName) {
        if (!asset) continue;
        // emplace does not overwrite, so the first asset in the list keeps the name.
        if (!soundByName_.emplace(asset->name, asset).second)
            engine::Log::Error("AudioManager: a second sound asset named \"" + asset->name + "\" is left out");
    }
    mute_ = LastLaunchMute();
    // Writes the flag back as an integer, so a value stored as text or float is converted at
    // launch.
    SetLastLaunchMute(mute_);
}

void AudioManager::SetMute(bool mute) {
    mute_ = mute;
    SetLastLaunchMute(mute);
}

bool AudioManager::LastLaunchMute() {
    return ReadFlag(lastLaunchMuteSaveKey);
}

void AudioManager::SetLastLaunchMute(bool mute) {
    engine::Prefs::SetInt(lastLaunchMuteSaveKey, mute ? 1 : 0);
}

void AudioManager::PlaySound(const SoundProperty& soundProperty, float volume) {
    if (soundProperty.type == EPropertyType::ByName)
        PlaySound(soundProperty.soundName, volume);
    else
        PlaySound(soundProperty.soundAsset, volume);
}

void AudioManager::PlaySound(const std::string& soundName, float volume) {
    auto it = soundByName_.find(soundName);
    if (it == soundByName_.end()) {
        engine::Log::Warning("Sound not found : " + soundName);
        return;
    }
    PlaySound(it->second, volume);
}

void AudioManager::PlaySound(const std::shared_ptr<SoundAsset>& soundAsset, float volume) {
    if (!soundAsset) {
        engine::Log::Warning("SoundAsset null");
        return;
    }
    PlaySound(soundAsset->GetSound(), volume);
}

// Asks the sound for a new command on each call, so repeated plays may differ.
void AudioManager::PlaySound(Sound& sound, float volume) {
    PlaySound(sound.NextPlaySoundCommand(), volume);
}

void AudioManager::PlaySound(const PlaySoundCommand& command, float volume) {
    float v = command.Volume();
    AudioSourceController* target = nullptr;
    if (!command.audioSourceName.empty()) {
        target = Find(command.audioSourceName);
        // The target stays null after the warning, and both paths below then use the default
        // source.
        if (!target)
            engine::Log::Warning("Audio source controller : " + command.audioSourceName + " not found.");
    }
    // Loop and pitch reach only the set-and-play path; a one-shot gets just the clip and the
    // volume. With a command volume of 0.5 and a caller volume of 0.8, either path receives 0.4.
    if (command.setAndPlay)
        SetAndPlaySound(target, command.audioClip, v * volume, command.loop, command.pitch);
    else
        PlaySound(command.audioClip, target, v * volume);
}

void AudioManager::SetAndPlaySound(AudioSourceController* controller, std::shared_ptr<engine::AudioClip> clip,
                                   float volumeScale, bool loop, float pitch) {
    if (!controller) controller = MainActiveAudioSourceController();
    if (!controller) return;
    engine::AudioSource* source = controller->AudioSource();
    if (!source) return;
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    // The scales go to the controller rather than the source, because the controller recomputes
    // the source's volume and pitch in its late update and would overwrite direct values.
    controller->SetVolumeScale(volumeScale);
    controller->SetPitchScale(pitch);
    if (source->IsActiveAndEnabled())
        source->Play();
    else
        source->SetPlayOnEnable(true);
}

void AudioManager::PlaySound(std::shared_ptr<engine::AudioClip> clip, float volumeScale) {
    // The cast selects the controller overload; a bare nullptr would fit the AudioSource one
    // equally well and be ambiguous.
    PlaySound(std::move(clip), static_cast<AudioSourceController*>(nullptr), volumeScale);
}

void AudioManager::PlaySound(std::shared_ptr<engine::AudioClip> clip, engine::AudioSource* audioSource) {
    PlaySound(std::move(clip), audioSource, 1.0f);
}

void AudioManager::PlaySound(std::shared_ptr<engine::AudioClip> clip, AudioSourceController* controller,
                             float volumeScale) {
    // Tested before the default source is looked up, so a muted call does not log that none is
    // available.
    if (mute_) return;
    if (!controller) controller = MainActiveAudioSourceController();
    if (!controller) return;
    engine::AudioSource* source = controller->AudioSource();
    if (source) {
        // A controller whose source is inactive drops the one-shot; the fallback below is for a
        // controller with no source at all.
        if (source->IsActiveAndEnabled()) source->PlayOneShot(std::move(clip), volumeScale);
        return;
    }
    AudioSourceController* fallback = MainActiveAudioSourceController();
    if (fallback && fallback->AudioSource()) fallback->AudioSource()->PlayOneShot(std::move(clip), volumeScale);
}

void AudioManager::PlaySound(std::shared_ptr<engine::AudioClip> clip, engine::AudioSource* audioSource,
                             float volumeScale) {
    if (mute_) return;
    // The default replaces a null source only; unlike the controller overload, this one does not
    // check that a given source is active.
    if (!audioSource) {
        AudioSourceController* fallback = MainActiveAudioSourceController();
        audioSource = fallback ? fallback->AudioSource() : nullptr;
    }
    if (audioSource) audioSource->PlayOneShot(std::move(clip), volumeScale);
}

void AudioManager::Register(AudioSourceController* controller) {
    if (!controller) return;
    const std::string& name = controller->object().Name();
    auto [it, added] = audioSourceByNames_.emplace(name, controller);
    if (added || it->second.get() == controller) return;
    // A name whose reference has become empty is free again, so the new controller takes it over.
    if (!it->second) {
        it->second = controller;
        return;
    }
    engine::Log::Error("AudioManager: a second audio source controller named \"" + name +
                       "\" is not registered; the first keeps the name");
}

void AudioManager::Unregister(AudioSourceController* controller) {
    if (!controller) return;
    auto it = audioSourceByNames_.find(controller->object().Name());
    // The identity check keeps a refused duplicate from removing the entry of the controller that
    // holds the name.
    if (it != audioSourceByNames_.end() && it->second.get() == controller) audioSourceByNames_.erase(it);
}

AudioSourceController* AudioManager::Find(const std::string& name) const {
    auto it = audioSourceByNames_.find(name);
    return it == audioSourceByNames_.end() ? nullptr : it->second.get();
}

AudioSourceController* AudioManager::MainActiveAudioSourceController() const {
    // List order is priority: the first valid candidate wins, and the choice is made anew on each
    // call, so it shifts as sources are enabled or disabled.
    for (const engine::Ref<AudioSourceController>& candidate : defaultSoundAudioSources)
        if (candidate && candidate->Valid()) return candidate.get();
    engine::Log::Warning("No Audio Source Controller Available!");
    return nullptr;
}

}  // namespace AudioKit
