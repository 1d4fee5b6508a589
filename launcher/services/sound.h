#pragma once
// The launcher's sound player: background tracks, one-shot effects, restartable effects, and looping
// effects with five voices each, so one effect can sound several times at once. It survives scene
// loads. The arrays are scene settings; an index outside its array is logged and ignored.

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "engine/time/routine.h"

namespace engine {
class AudioSource;
class Object;
class Template;
}  // namespace engine

namespace launcher {

class Sound : public engine::SingleInstance<Sound> {
public:
    static constexpr int kVoicesPerLoop = 5;
    static constexpr float kLoopDelaySeconds = 0.5f;
    // The launcher's tap click, first of the restartable effects its services give the player.
    static constexpr int kTapSound = 0;

    static inline bool soundMusic = true;
    static inline bool soundSfx = true;

    // Scene settings: templates of the looping effects, and objects with an audio source each.
    void SetSoundFXMulty(std::vector<const engine::Template*> templates) {
        soundFXMulty_ = std::move(templates);
    }
    void SetSoundMC(std::vector<engine::Ref<engine::Object>> objects) { soundMC_ = std::move(objects); }
    void SetSoundFX(std::vector<engine::Ref<engine::Object>> objects) { soundFX_ = std::move(objects); }
    void SetSoundBG(std::vector<engine::Ref<engine::Object>> objects) { soundBG_ = std::move(objects); }
    // Scene settings kept for the scene's own use; no operation of the player reads them.
    void SetIndexSoundJump(int index) { indexSoundJump_ = index; }
    int IndexSoundJump() const { return indexSoundJump_; }
    void SetRight(engine::Ref<engine::Object> right) { right_ = std::move(right); }
    engine::Object* Right() const { return right_.get(); }
    void SetWin(engine::Ref<engine::Object> win) { win_ = std::move(win); }
    engine::Object* Win() const { return win_.get(); }

    void PlaySoundFXLoop(int index);
    // The same 0.5 s later; `time` is not used.
    void PlaySoundFXLoopDelay(int index, float time);
    engine::Routine PlaySoundFXLoopdelay(int index, float time);
    void PlaySoundMC(int index);
    void PlaySoundFX(int index);
    void PlaySoundBG(int index);
    void SoundStop();

    // Voice copies of looping effect `index`, for tests and the scene dump.
    int MaxFxLoop() const { return maxFxLoop_; }
    std::vector<engine::AudioSource*> LoopVoices(int index) const;

    void OnCreate() override;
    void OnStart() override;

private:
    void StartFreeLoopVoice(int index);

    int maxFxLoop_ = 0;
    std::vector<const engine::Template*> soundFXMulty_;
    std::vector<engine::Ref<engine::Object>> soundFXLoop_;
    std::vector<engine::Ref<engine::AudioSource>> sourceFXLoop_;
    std::vector<engine::Ref<engine::AudioSource>> sourceSFX_;
    std::vector<engine::Ref<engine::Object>> soundMC_;
    std::vector<engine::Ref<engine::Object>> soundFX_;
    std::vector<engine::Ref<engine::Object>> soundBG_;
    int indexSoundJump_ = 0;
    engine::Ref<engine::Object> right_;
    engine::Ref<engine::Object> win_;
};

}  // namespace launcher
