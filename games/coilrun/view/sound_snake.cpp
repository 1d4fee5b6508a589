/*
 * Plays effects and music through audio sources found on scene objects. OnStart instantiates the
 * overlapping effects and caches their sources and those of the single effects; until then those
 * lists are empty and effect requests do nothing. Music sources are looked up at each call. A
 * source that is already playing is never restarted by a play request.
 */
#include "games/coilrun/view/sound_snake.h"

#include "engine/resources/templates.h"
#include "engine/time/routine.h"

namespace coilrun {
namespace {

bool Playable(const engine::AudioSource* source) {
    return source && !source->IsPlaying();
}

// Takes its own reference, so the wait does not depend on the board's list, and checks the source
// after the wait, as it may have gone or begun playing meanwhile.
engine::Routine PlayLater(engine::Ref<engine::AudioSource> source, float delay) {
    co_await engine::WaitSeconds(delay);
    if (engine::AudioSource* s = source.get(); Playable(s)) s->Play();
}

}  // namespace

engine::AudioSource* SoundSnake::SourceOf(const engine::Ref<engine::Object>& object) {
    const engine::Object* o = object.get();
    return o ? o->GetComponent<engine::AudioSource>() : nullptr;
}

void SoundSnake::OnStart() {
    MAXFXLOOP = 3;
    soundFXLoop_.clear();
    sourceFXLoop_.clear();
    for (const engine::Ref<engine::Object>& model : SoundFXMulty) {
        for (int k = 0; k < MAXFXLOOP; ++k) {
            // A missing template still fills its three slots with nulls; skipping them would shift
            // the index of every later effect.
            engine::Object* copy = model ? engine::Instantiate(*model, &object()) : nullptr;
            soundFXLoop_.emplace_back(copy);
            sourceFXLoop_.emplace_back(copy ? copy->GetComponent<engine::AudioSource>() : nullptr);
        }
    }
    sourceSFX_.clear();
    for (const engine::Ref<engine::Object>& single : SoundFXSingle) sourceSFX_.emplace_back(SourceOf(single));
}

// A later board may have taken over the instance, and destroying this one must not clear that.
void SoundSnake::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

void SoundSnake::PlaySoundFXLoop(int index) {
    if (!SoundSfx || index < 0) return;
    for (int k = 0; k < MAXFXLOOP; ++k) {
        // Copies of one effect lie side by side: effect 1 owns slots 3 to 5. The first idle copy
        // plays.
        const size_t at = static_cast<size_t>(index * MAXFXLOOP + k);
        if (at >= sourceFXLoop_.size()) return;
        if (engine::AudioSource* source = sourceFXLoop_[at].get(); Playable(source)) {
            source->Play();
            return;
        }
    }
}

void SoundSnake::PlaySoundFX(int index) {
    if (!SoundSfx || index < 0 || static_cast<size_t>(index) >= sourceSFX_.size()) return;
    if (engine::AudioSource* source = sourceSFX_[static_cast<size_t>(index)].get(); Playable(source)) source->Play();
}

void SoundSnake::PlaySoundFXDelayTime(int index, float time) {
    // The effects switch is read when the sound is scheduled, not when the delay ends.
    if (!SoundSfx || index < 0 || static_cast<size_t>(index) >= sourceSFX_.size()) return;
    StartRoutine(PlayLater(sourceSFX_[static_cast<size_t>(index)], time));
}

void SoundSnake::PlaySoundBG(int index) {
    if (!SoundMusic || index < 0 || static_cast<size_t>(index) >= SoundBG.size()) return;
    engine::AudioSource* track = SourceOf(SoundBG[static_cast<size_t>(index)]);
    // Checked before everything is stopped, so asking for the track already playing lets it run
    // on, and a missing track leaves the current music alone.
    if (!Playable(track)) return;
    SoundBGALLStop();
    track->Play();
}

void SoundSnake::SoundBGStop(int index) {
    if (index < 0 || static_cast<size_t>(index) >= SoundBG.size()) return;
    if (engine::AudioSource* track = SourceOf(SoundBG[static_cast<size_t>(index)])) track->Stop();
}

void SoundSnake::SoundBGALLStop() {
    for (const engine::Ref<engine::Object>& bg : SoundBG)
        if (engine::AudioSource* track = SourceOf(bg)) track->Stop();
}

}  // namespace coilrun
