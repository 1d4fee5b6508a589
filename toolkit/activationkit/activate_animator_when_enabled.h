#pragma once
// Switches an animator on each time this component is enabled: the one the scene set, else the
// animator of its own object, found once and kept.

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ActivationKit {

class ActivateAnimatorWhenEnabled : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

    void OnEnable() override;
};

}  // namespace ActivationKit
