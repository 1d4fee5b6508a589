#pragma once
// An animator state hook that switches the animator off when the animator enters its state.

#include "engine/anim/state_behaviour.h"

namespace ActivationKit {

class DeactivateAnimatorAtStateEntry : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace ActivationKit
