/*
 * Turns animation events and an animated flag into calls to the audio manager. Events reach the
 * three play methods through names registered in OnCreate, while OnUpdate watches the flag and
 * remembers in soundPlayed_ that the current switch-on was served. Both routes pass through
 * CanPlay, and without an audio manager the play is dropped.
 */
#include "toolkit/audiokit/animation_event_play_sound.h"

#include <memory>
#include <mutex>

#include "engine/anim/property_registry.h"
#include "engine/core/object.h"
#include "toolkit/audiokit/audio_manager.h"

namespace AudioKit {
namespace {

// Called by each instance's OnCreate, but the property is registered once for the whole type.
void RegisterAnimatedFlag() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The property is a float, so the flag reads as 1 or 0 and a value above 0.5 switches it
        // on.
        engine::PropertyRegistry::Register<AnimationEvent_PlaySound>(
            "playSound", [](const AnimationEvent_PlaySound& c) { return c.playSound ? 1.0f : 0.0f; },
            [](AnimationEvent_PlaySound& c, float v) { c.playSound = v > 0.5f; });
    });
}

void Play(const SoundProperty& sound) {
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySound(sound, 1);
}

}  // namespace

void AnimationEvent_PlaySound::OnCreate() {
    RegisterAnimatedFlag();
    // An animator assigned beforehand is kept.
    if (!animator) animator = object().GetComponent<engine::Animator>();
    RegisterMethod("PlaySound", [this] { PlaySound(); });
    RegisterMethod("PlaySoundByName", [this](const std::any& argument) {
        // An argument of any type other than std::string yields null here and is ignored.
        if (const std::string* name = std::any_cast<std::string>(&argument)) PlaySoundByName(*name);
    });
    RegisterMethod("PlaySoundByAsset", [this](const std::any& argument) { PlaySoundByAsset(argument); });
}

// Clears both flags so that a clip switching the flag on after a re-enable counts as a new start.
void AnimationEvent_PlaySound::OnEnable() {
    playSound = false;
    soundPlayed_ = false;
}

bool AnimationEvent_PlaySound::CanPlay() const {
    if (playFilter == EPlayFilter::None) return true;
    const engine::Animator* a = animator.get();
    // The signs multiply: state speed -1 on an animator at speed -1 gives 1, which is forwards.
    // Without an animator the speed counts as 1, so PlayOnlyInReverse refuses.
    float speed = a ? a->GetCurrentStateInfo(0).speed * a->Speed() : 1.0f;
    return playFilter == EPlayFilter::DontPlayInReverse ? speed >= 0 : speed <= 0;
}

void AnimationEvent_PlaySound::PlaySound() {
    if (CanPlay()) Play(sound);
}

void AnimationEvent_PlaySound::PlaySoundByName(const std::string& soundName) {
    if (CanPlay()) Play(SoundProperty{EPropertyType::ByName, nullptr, soundName});
}

void AnimationEvent_PlaySound::PlaySoundByAsset(const std::any& soundAssetObject) {
    const auto* asset = std::any_cast<std::shared_ptr<SoundAsset>>(&soundAssetObject);
    if (asset && *asset && CanPlay()) Play(SoundProperty{EPropertyType::Asset, *asset, {}});
}

void AnimationEvent_PlaySound::OnUpdate() {
    if (!playSound) {
        soundPlayed_ = false;
        return;
    }
    // A refused play leaves soundPlayed_ unset, so a flag still held on plays as soon as the
    // filter allows it.
    if (soundPlayed_ || !CanPlay()) return;
    soundPlayed_ = true;
    Play(sound);
}

}  // namespace AudioKit
