#pragma once
// The line from a swinging block's pin to the block, on the pin: each frame, once the physics has
// moved them, it turns and stretches to reach the block wherever it swung.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace floatara {

class Rope : public engine::Component {
public:
    // Scene settings: the block, and the length the rope's sprite is drawn at.
    engine::Ref<engine::Object> block;
    float drawnLength = 1;

    void OnLateUpdate() override;
};

}  // namespace floatara
