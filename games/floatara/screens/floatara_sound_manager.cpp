/*
 * Keeps one music source playing across scenes and changes only its volume to turn it on or off.
 * Setup gathers the object's audio sources and starts the first; later fades run as timed
 * functions on the Movements service, which calls back with a phase and a progress value. A fade
 * interpolates from the volume recorded at its start.
 */
#include "games/floatara/screens/floatara_sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "games/floatara/rules/prefs_manager.h"

namespace floatara {

void FloataraSoundManager::init() {
    if (!ClaimInstance(engine::kFirstWins)) return;
    sounds.clear();
    for (auto* source : object().GetComponents<engine::AudioSource>()) sounds.emplace_back(source);
    playMusic();
    // With music off the source still plays, silently, so switching it on needs only a volume fade
    // and no new start.
    if (!PrefsManager::getMusic())
        if (engine::AudioSource* music = Music()) music->SetVolume(0);
    engine::DontDestroyOnLoad(&object());
}

engine::AudioSource* FloataraSoundManager::Music() const {
    return sounds.empty() ? nullptr : sounds.front().get();
}

void FloataraSoundManager::playMusic() {
    if (engine::AudioSource* music = Music()) music->Play();
}

void FloataraSoundManager::StartFade(void (FloataraSoundManager::*step)(float, MoveState)) {
    Movements* movements = Movements::Instance();
    // Two running fades would write the same volume in turn, so the earlier one is stopped first.
    if (adjustingVolume_.IsRunning() && movements) movements->stop(adjustingVolume_);
    if (!movements) return;
    // The callback holds a reference it can test instead of a bare this, and does nothing once the
    // manager is gone.
    engine::Ref<FloataraSoundManager> self(this);
    adjustingVolume_ = movements->move(
        [self, step](float t, MoveState state) {
            if (FloataraSoundManager* manager = self.get()) (manager->*step)(t, state);
        },
        fadeTime);
}

void FloataraSoundManager::startFadeOut() {
    StartFade(&FloataraSoundManager::fadeOut);
}

void FloataraSoundManager::startFadeIn() {
    StartFade(&FloataraSoundManager::fadeIn);
}

void FloataraSoundManager::fadeOut(float t, MoveState state) {
    FadeTo(0, t, state);
}

void FloataraSoundManager::fadeIn(float t, MoveState state) {
    FadeTo(maxVolume, t, state);
}

void FloataraSoundManager::FadeTo(float target, float t, MoveState state) {
    engine::AudioSource* music = Music();
    if (!music) return;
    switch (state) {
        case MoveState::START:
            // Reading the actual volume lets a fade that replaces a half-finished one carry on
            // without a jump. From 0.3 towards 0, t = 0.5 gives 0.15.
            currentVolume = music->Volume();
            break;
        case MoveState::MOVE:
            music->SetVolume(currentVolume + (target - currentVolume) * t);
            break;
        case MoveState::END:
            music->SetVolume(target);
            break;
    }
}

}  // namespace floatara
