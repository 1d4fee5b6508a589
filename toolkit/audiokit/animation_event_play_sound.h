#pragma once
// Plays sounds from animations: through animation events (PlaySound, PlaySoundByName,
// PlaySoundByAsset), or through its flag "playSound" that a clip drives, which plays the sound once
// each time it is switched on (held on for many frames, it plays once). A filter can refuse the
// play while the animator's current state runs backwards, or while it runs forwards; a state at
// speed 0 plays either way. Sounds play at volume 1 through the audio manager.

#include <any>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/audiokit/sound_property.h"

namespace AudioKit {

enum class EPlayFilter { None = 0, DontPlayInReverse = 1, PlayOnlyInReverse = 2 };

class AnimationEvent_PlaySound : public engine::Component {
public:
    bool playSound = false;
    SoundProperty sound;
    EPlayFilter playFilter = EPlayFilter::None;
    engine::Ref<engine::Animator> animator;

    void PlaySound();
    void PlaySoundByName(const std::string& soundName);
    // Plays it when the object is a sound asset (a std::shared_ptr<SoundAsset>).
    void PlaySoundByAsset(const std::any& soundAssetObject);

    bool CanPlay() const;
    bool SoundPlayed() const { return soundPlayed_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    bool soundPlayed_ = false;
};

}  // namespace AudioKit
