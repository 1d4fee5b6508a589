#pragma once
// Holds the UI click sound of the scene it is placed in.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "helper_library/singletons/component_singleton.h"

namespace helper {

class USoundManager : public ComponentSingleton<USoundManager> {
public:
    std::shared_ptr<engine::AudioClip> buttonSound;
};

}  // namespace helper
