#pragma once
// Ticks the tweens once a frame, after per-frame hooks, routines and delayed calls.

#include "engine/tree/frame_system.h"

namespace engine {

class TweenSystem : public FrameSystem {
public:
    ~TweenSystem() override;
    void OnAfterUpdate(float deltaTime, float unscaledDeltaTime) override;
};

}  // namespace engine
