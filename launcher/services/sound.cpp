/*
 * Plays sounds by index through audio sources found on the configured objects. OnStart copies the
 * looping templates into one flat voice list, five neighbours per effect, and caches the sources
 * of the one-shot effects, so those two settings must be in place before it runs. Restartable
 * effects and background tracks are looked up at each call instead. The soundSfx switch gates the
 * effects, and PlaySoundBG also copies it into soundMusic.
 */
#include "launcher/services/sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/resources/templates.h"

namespace launcher {
namespace {

// Null comes back for an index outside the list, with a warning, and also for an entry whose
// reference is empty, so callers test the result.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Warning(std::string("Sound: no ") + what + " at index " + std::to_string(index));
        return nullptr;
    }
    return list[index].get();
}

engine::AudioSource* SourceOf(engine::Object* o) {
    return o ? o->GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

void Sound::OnCreate() {
    ClaimInstance(engine::kNewestWins);
    engine::DontDestroyOnLoad(&object());
}

void Sound::OnStart() {
    maxFxLoop_ = kVoicesPerLoop;
    soundFXLoop_.clear();
    sourceFXLoop_.clear();
    for (const engine::Template* effect : soundFXMulty_) {
        for (int j = 0; j < maxFxLoop_; ++j) {
            // A null template still adds its five empty entries, which keeps later effects
            // aligned: effect 2 starts at position 10 whatever effects 0 and 1 hold.
            engine::Object* copy = effect ? engine::Instantiate(*effect, &object()) : nullptr;
            soundFXLoop_.emplace_back(copy);
            sourceFXLoop_.emplace_back(SourceOf(copy));
        }
    }
    sourceSFX_.clear();
    for (const auto& fx : soundFX_) sourceSFX_.emplace_back(SourceOf(fx.get()));
}

std::vector<engine::AudioSource*> Sound::LoopVoices(int index) const {
    std::vector<engine::AudioSource*> voices;
    for (int j = 0; j < maxFxLoop_; ++j) {
        // With five voices, index 2 covers positions 10 to 14. A negative index wraps to a huge
        // value in the cast, but the test below rejects it before it is used. Before OnStart the
        // voice count is 0, so the result is empty.
        size_t at = static_cast<size_t>(index) * maxFxLoop_ + j;
        if (index >= 0 && at < sourceFXLoop_.size()) voices.push_back(sourceFXLoop_[at].get());
    }
    return voices;
}

void Sound::StartFreeLoopVoice(int index) {
    std::vector<engine::AudioSource*> voices = LoopVoices(index);
    if (voices.empty()) {
        engine::Log::Warning("Sound: no looping effect at index " + std::to_string(index));
        return;
    }
    // Takes the first idle voice; when all of them are playing, the request is dropped and no
    // running sound is cut off.
    for (engine::AudioSource* voice : voices) {
        if (voice && !voice->IsPlaying()) {
            voice->Play();
            return;
        }
    }
}

void Sound::PlaySoundFXLoop(int index) {
    if (soundSfx) StartFreeLoopVoice(index);
}

void Sound::PlaySoundFXLoopDelay(int index, float /*time*/) {
    StartRoutine(PlaySoundFXLoopdelay(index, kLoopDelaySeconds));
}

engine::Routine Sound::PlaySoundFXLoopdelay(int index, float time) {
    // The switch is read before the wait, so its value when the routine starts decides.
    if (!soundSfx) co_return;
    co_await engine::WaitSeconds(time);
    StartFreeLoopVoice(index);
}

void Sound::PlaySoundMC(int index) {
    if (!soundSfx) return;
    // There is no test for a sound in progress, unlike in PlaySoundFX, so a quick second call
    // triggers the source again.
    if (engine::AudioSource* source = SourceOf(At(soundMC_, index, "restartable effect"))) source->Play();
}

void Sound::PlaySoundFX(int index) {
    if (!soundSfx) return;
    engine::AudioSource* source = At(sourceSFX_, index, "effect");
    if (source && !source->IsPlaying()) source->Play();
}

void Sound::PlaySoundBG(int index) {
    soundMusic = soundSfx;
    if (!soundMusic) return;
    engine::AudioSource* track = SourceOf(At(soundBG_, index, "background track"));
    // A track that is already playing goes on without a restart, and a bad index returns before
    // SoundStop, so it does not silence the current music.
    if (!track || track->IsPlaying()) return;
    SoundStop();
    track->Play();
}

void Sound::SoundStop() {
    for (const auto& bg : soundBG_)
        if (engine::AudioSource* track = SourceOf(bg.get())) track->Stop();
}

}  // namespace launcher
