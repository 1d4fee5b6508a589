#pragma once
// Removes an object made to preview a sound once its source has stopped playing.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace AudioKit {

class Editor_PreviewSoundController : public engine::Component {
public:
    // Puts the controller on the source's object; none for no source.
    static Editor_PreviewSoundController* Create(engine::AudioSource* watchedAudioSource);

    engine::Ref<engine::AudioSource> watchedAudioSource;

    void OnLateUpdate() override;
};

}  // namespace AudioKit
