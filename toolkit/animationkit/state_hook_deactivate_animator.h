#pragma once
// A state hook that switches the animator off when it enters its state, optionally after one
// zero-time update so the state's pose applies first. The update enters the state again; the guard
// keeps that second entry from doing anything.

#include "engine/anim/state_behaviour.h"

namespace AnimationKit {

class StateHook_DeactivateAnimator : public engine::StateBehaviour {
public:
    bool forceUpdateBeforeDeactivation = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    bool forceUpdate_ = false;
};

}  // namespace AnimationKit
