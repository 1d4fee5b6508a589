/*
 * Plays named one-shot sounds through static calls that reach the newest claimed instance and the
 * audio source it added on creation. Without either, the call is dropped silently.
 */
#include "games/ballvornel/services/ui_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/object.h"

namespace ballvornel {

void UiSound::OnCreate() {
    ClaimInstance(engine::kNewestWins);
    source_ = object().AddComponent<engine::AudioSource>();
}

void UiSound::PlayShared(const char* name, float volume, float pitch) {
    UiSound* sound = Instance();
    engine::AudioSource* source = sound ? sound->source_.get() : nullptr;
    if (!source) return;
    // The source is shared, so pitch is set on each call; otherwise Gem's 1.3 would carry over
    // into the next Tap.
    source->SetPitch(pitch);
    source->PlayOneShot(engine::SoundBank::Get(name), volume);
}

void UiSound::Tap() {
    PlayShared("tap", 0.6f);
}

void UiSound::Land() {
    PlayShared("impact", 0.7f);
}

void UiSound::Gem() {
    PlayShared("score", 0.7f, 1.3f);
}

void UiSound::Win() {
    PlayShared("win", 0.8f);
}

void UiSound::Lose() {
    PlayShared("whoosh", 0.6f, 0.7f);
}

}  // namespace ballvornel
