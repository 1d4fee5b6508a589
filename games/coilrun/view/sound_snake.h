#pragma once
// The game's sound board. Effects that may overlap (a hit, a pick-up) play from three copies of
// their template each, so quick repeats overlap and a fourth while three play is dropped; single
// effects and music tracks have one source each. SoundSfx and SoundMusic switch them.
//
// Instance() is the last board made (no single-instance check).

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace coilrun {

class SoundSnake : public engine::Component {
public:
    static constexpr int kHitSound = 0;     // a ball lost on a block
    static constexpr int kPickUpSound = 1;  // a pick-up collected

    static SoundSnake* Instance() { return instance_.get(); }

    int MAXFXLOOP = 3;
    std::vector<engine::Ref<engine::Object>> SoundFXMulty;
    std::vector<engine::Ref<engine::Object>> SoundFXSingle;
    std::vector<engine::Ref<engine::Object>> SoundBG;
    bool SoundMusic = true;
    bool SoundSfx = true;

    const std::vector<engine::Ref<engine::AudioSource>>& SourceFXLoop() const { return sourceFXLoop_; }

    void PlaySoundFXLoop(int index);
    void PlaySoundFX(int index);
    void PlaySoundFXDelayTime(int index, float time);
    void PlaySoundBG(int index);
    void SoundBGStop(int index);
    void SoundBGALLStop();

    void OnCreate() override { instance_ = this; }
    void OnStart() override;
    void OnDestroy() override;

private:
    static engine::AudioSource* SourceOf(const engine::Ref<engine::Object>& object);

    static inline engine::Ref<SoundSnake> instance_;
    std::vector<engine::Ref<engine::Object>> soundFXLoop_;
    std::vector<engine::Ref<engine::AudioSource>> sourceFXLoop_;
    std::vector<engine::Ref<engine::AudioSource>> sourceSFX_;
};

}  // namespace coilrun
