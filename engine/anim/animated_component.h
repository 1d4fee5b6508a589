#pragma once
// Base of the components the animation system advances once a frame (animators, clip players).

#include "engine/core/component.h"

namespace engine {

// Scaled follows the time scale; Unscaled keeps playing while the game is paused (menus).
enum class AnimationTime { Scaled, Unscaled };

class AnimatedComponent : public Component {
public:
    ~AnimatedComponent() override;

    AnimationTime TimeMode() const { return timeMode_; }
    void SetTimeMode(AnimationTime mode) { timeMode_ = mode; }

    // Called by the animation system for each frame while active and enabled.
    virtual void Advance(float deltaTime) = 0;

    // Derived classes that override these must call them.
    void OnEnable() override;
    void OnDisable() override;

private:
    AnimationTime timeMode_ = AnimationTime::Scaled;
};

}  // namespace engine
