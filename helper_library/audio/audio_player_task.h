#pragma once
// Plays one clip through the sound player when its object starts.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace helper {

class AudioPlayerTask : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> targetClip;

    void OnStart() override;
};

}  // namespace helper
