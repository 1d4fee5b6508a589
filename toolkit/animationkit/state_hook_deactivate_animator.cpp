/*
 * Disables the animator on state entry, after an optional zero-time update.
 */
#include "toolkit/animationkit/state_hook_deactivate_animator.h"

#include "engine/anim/animator.h"

namespace AnimationKit {

void StateHook_DeactivateAnimator::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (forceUpdate_) return;
    if (forceUpdateBeforeDeactivation) {
        // Raised before Update, which can call this method again from inside itself and would
        // otherwise recurse.
        forceUpdate_ = true;
        animator.Update(0);
        forceUpdate_ = false;
    }
    animator.SetEnabled(false);
}

}  // namespace AnimationKit
