#pragma once
// Turns its object about its own z axis at loaderRotationSpeed degrees per real second, so a
// loading spinner keeps turning while the game is paused.

#include "engine/core/component.h"

namespace helper {

class Rotate : public engine::Component {
public:
    float loaderRotationSpeed = -100;

    void OnUpdate() override;
};

}  // namespace helper
