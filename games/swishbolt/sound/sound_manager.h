#pragma once
// A small pool of audio sources on one object that plays the clips of a SoundParameters asset by
// index: ordinary plays share four sources, forced plays four others.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"

namespace engine {
class AudioSource;
}

namespace swishbolt {

class SoundParameters;

class SoundManager : public engine::SingleInstance<SoundManager> {
public:
    static constexpr float FADE_DURATION = 0.2f;

    struct Parameters {
        bool loop = false;
        bool unique = false;
        float pitch = 1;
        float volume = 1;
        bool fadeIn = false;
        bool force = false;
    };

    Parameters defaultParameters;
    // Scene setting: the clip list.
    std::shared_ptr<SoundParameters> m_parameters;

    int NbMaxAudioSources() const { return nbMaxAudioSources_; }
    void SetNbMaxAudioSources(int count) { nbMaxAudioSources_ = count; }
    bool SoundsEnabled() const { return soundEnabled_; }
    void SetSoundsEnabled(bool enabled);

    // None (logged) when the clip list is missing or empty; none for an index outside it.
    std::shared_ptr<engine::AudioClip> GetClip(int clipIndex);
    void Play(int clipIndex, const Parameters& parameters);
    void Play(int clipIndex) { Play(clipIndex, defaultParameters); }
    void Play(const std::shared_ptr<engine::AudioClip>& clip, const Parameters& parameters);
    void PlayForce(const std::shared_ptr<engine::AudioClip>& clip, const Parameters& parameters);
    void Stop(int clipIndex, bool fade);

    const std::vector<engine::Ref<engine::AudioSource>>& Sources() const { return sources_; }
    int NextSourceIndex() const { return indexNextSource_; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::AudioSource* TakeSource(std::vector<engine::Ref<engine::AudioSource>>& sources, int& nextIndex);
    void PlayOn(engine::AudioSource& source, const std::shared_ptr<engine::AudioClip>& clip,
                const Parameters& parameters);

    int indexNextSource_ = 0;
    int indexForceNextSource_ = 0;
    std::vector<std::shared_ptr<engine::AudioClip>> clips_;
    std::vector<engine::Ref<engine::AudioSource>> sources_;
    std::vector<engine::Ref<engine::AudioSource>> forceSources_;
    int nbMaxAudioSources_ = 4;
    bool soundEnabled_ = true;
};

}  // namespace swishbolt
