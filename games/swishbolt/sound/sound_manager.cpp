/*
 * Plays the game's clips through two equal pools of audio sources, one for ordinary sounds and one
 * for forced ones. A play by index looks up its clip, picks a pool, takes a source from it and
 * starts the clip there; stopping searches the ordinary pool for sources holding that clip. Fades
 * are tweens targeted at the source, so that a later play or stop can cancel them.
 */
#include "games/swishbolt/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "games/swishbolt/sound/sound_parameters.h"

namespace swishbolt {

void SoundManager::OnCreate() {
    // An instance that loses the claim returns before it adds sources or loads clips.
    if (!ClaimInstance(engine::kFirstWins)) return;
    sources_.clear();
    forceSources_.clear();
    // Each pool gets nbMaxAudioSources_ sources, so the object carries twice that number.
    for (int i = 0; i < nbMaxAudioSources_; ++i)
        sources_.emplace_back(object().AddComponent<engine::AudioSource>());
    for (int i = 0; i < nbMaxAudioSources_; ++i)
        forceSources_.emplace_back(object().AddComponent<engine::AudioSource>());
    clips_ = m_parameters ? m_parameters->GetSources() : std::vector<std::shared_ptr<engine::AudioClip>>{};
    SetSoundsEnabled(true);
}

void SoundManager::OnDestroy() {
    ReleaseInstance();
}

void SoundManager::SetSoundsEnabled(bool enabled) {
    soundEnabled_ = enabled;
    // Muting leaves running sounds playing silently, so they are heard again if sound returns
    // before they end. New plays are refused while sound is off.
    for (auto* list : {&sources_, &forceSources_})
        for (auto& source : *list)
            if (source) source->SetMute(!enabled);
}

std::shared_ptr<engine::AudioClip> SoundManager::GetClip(int clipIndex) {
    if (clips_.empty()) {
        engine::Log::Error(
            "SoundManager ::: SoundParameters not affected or empty. See Tools > Sounds for more details.");
        return nullptr;
    }
    // A bad index gives null without a log line; the callers then do nothing.
    if (clipIndex < 0 || clipIndex >= static_cast<int>(clips_.size())) return nullptr;
    return clips_[clipIndex];
}

void SoundManager::Play(int clipIndex, const Parameters& parameters) {
    std::shared_ptr<engine::AudioClip> clip = GetClip(clipIndex);
    if (!clip) return;
    if (parameters.force)
        PlayForce(clip, parameters);
    else
        Play(clip, parameters);
}

void SoundManager::Play(const std::shared_ptr<engine::AudioClip>& clip, const Parameters& parameters) {
    if (!soundEnabled_ || !clip) return;
    if (engine::AudioSource* source = TakeSource(sources_, indexNextSource_))
        PlayOn(*source, clip, parameters);
}

void SoundManager::PlayForce(const std::shared_ptr<engine::AudioClip>& clip, const Parameters& parameters) {
    if (!soundEnabled_ || !clip) return;
    if (engine::AudioSource* source = TakeSource(forceSources_, indexForceNextSource_))
        PlayOn(*source, clip, parameters);
}

// Searches from nextIndex, wrapping round, and leaves nextIndex at the source it returns. With 4
// sources, nextIndex 2, and 2 and 3 busy, it tries 3, then 0, and returns 0 if that is free. The
// result can be null, so callers check it.
engine::AudioSource* SoundManager::TakeSource(std::vector<engine::Ref<engine::AudioSource>>& sources,
                                              int& nextIndex) {
    int n = static_cast<int>(sources.size());
    if (n == 0) return nullptr;
    nextIndex %= n;
    engine::AudioSource* at = sources[nextIndex].get();
    if (at && !at->IsPlaying()) return at;
    for (int k = 1; k < n; ++k) {
        int i = (nextIndex + k) % n;
        engine::AudioSource* s = sources[i].get();
        if (s && !s->IsPlaying()) {
            nextIndex = i;
            return s;
        }
    }
    return at;  // every source is busy: the one at the next index starts over
}

void SoundManager::PlayOn(engine::AudioSource& source, const std::shared_ptr<engine::AudioClip>& clip,
                          const Parameters& parameters) {
    // Clips are compared by pointer. This comes before any change to the source, so a skipped play
    // leaves it as it was.
    if (parameters.unique)
        for (auto& s : sources_)
            if (s && s->IsPlaying() && s->Clip() == clip) return;
    // A reused source may still carry a fade. Left alive, a fade-out would go on lowering the new
    // clip's volume and then stop it.
    engine::Tweens::Kill(&source);
    source.SetClip(clip);
    source.SetLoop(parameters.loop);
    source.SetPitch(parameters.pitch);
    source.SetVolume(parameters.fadeIn ? 0.0f : parameters.volume);
    source.Play();
    if (parameters.fadeIn) {
        engine::AudioSource* target = &source;
        engine::Tweens::To<float>([target] { return target->Volume(); },
                                  [target](const float& v) { target->SetVolume(v); }, parameters.volume,
                                  FADE_DURATION)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(true)
            .SetTarget(target)
            .SetLink(source);
    }
}

void SoundManager::Stop(int clipIndex, bool fade) {
    if (!soundEnabled_) return;
    std::shared_ptr<engine::AudioClip> clip = GetClip(clipIndex);
    if (!clip) return;
    for (auto& ref : sources_) {
        engine::AudioSource* s = ref.get();
        if (!s || !s->IsPlaying() || s->Clip() != clip) continue;
        // Ends a running fade-in first, since both tweens would otherwise set the same volume.
        engine::Tweens::Kill(s);
        if (!fade) {
            s->Stop();
            continue;
        }
        // The source keeps playing until the fade completes, so TakeSource counts it as busy and
        // prefers a free one.
        engine::Tweens::To<float>([s] { return s->Volume(); }, [s](const float& v) { s->SetVolume(v); }, 0.0f,
                                  FADE_DURATION)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(true)
            .SetTarget(s)
            .SetLink(*s)
            .OnComplete([s] { s->Stop(); });
    }
}

}  // namespace swishbolt
