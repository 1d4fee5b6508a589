#pragma once
// A named audio source: it registers with the audio manager under its object's name, and after
// every frame gives its source the manager's mute and a volume and pitch that are products of
// fixed scene factors, factors animations drive ("animatedVolumePercent", "animatedPitchPercent")
// and the scales the manager sets for a set-and-play. Without a manager it does nothing.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace AudioKit {

class AudioSourceController : public engine::Component {
public:
    struct NotAnimatable {
        float baseVolume = 1;
        float basePitch = 1;
    };

    NotAnimatable notAnimatable;
    float animatedVolumePercent = 1;
    float animatedPitchPercent = 1;

    bool Valid() const { return IsActiveAndEnabled(); }
    engine::AudioSource* AudioSource() const { return audioSource_.get(); }
    float VolumeScale() const { return volumeScale_; }
    void SetVolumeScale(float scale) { volumeScale_ = scale; }
    float PitchScale() const { return pitchScale_; }
    void SetPitchScale(float scale) { pitchScale_ = scale; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

private:
    engine::Ref<engine::AudioSource> audioSource_;
    float volumeScale_ = 1;
    float pitchScale_ = 1;
};

}  // namespace AudioKit
