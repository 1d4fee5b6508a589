#pragma once
// Turns its object about its own forward axis by _speed degrees every frame (the rays behind the
// maze), so it turns with the frame rate: 60 degrees a second at 60 frames a second.

#include "engine/core/component.h"

namespace tintroll {

class RayRotation : public engine::Component {
public:
    float _speed = 1;

    void OnUpdate() override { transform().Rotate({0, 0, _speed}); }
};

// The sky behind the maze; it does nothing of its own.
class SkyView : public engine::Component {};

}  // namespace tintroll
