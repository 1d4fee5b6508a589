#pragma once
// The ball's sounds: a whoosh as a slide starts, and one of the knocks, drawn at random, when it
// bounces against the wall at the end.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioClip;
}

namespace tintroll {

class TintrollPlayerController;

class PlayerSoundController : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> onMovementStartedClip;
    std::vector<std::shared_ptr<engine::AudioClip>> collisionClip;
    engine::Ref<TintrollPlayerController> playerController;

    void OnStart() override;
};

}  // namespace tintroll
