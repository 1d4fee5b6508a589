#pragma once
// Each time it is enabled, advances the animator of its object by zero time, so the current pose
// applies at once instead of a frame later.

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace AnimationKit {

class ForceAnimatorUpdateWhenEnabled : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace AnimationKit
