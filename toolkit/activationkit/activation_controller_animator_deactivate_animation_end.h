#pragma once
// An animator state hook for the leave state: entering it reports the end of the hiding of the
// ActivationController_Animator on the animator's object, if there is one.

#include "engine/anim/state_behaviour.h"

namespace ActivationKit {

class ActivationController_Animator_DeactivateAnimationEnd : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace ActivationKit
