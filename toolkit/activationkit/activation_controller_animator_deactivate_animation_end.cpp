/*
 * Finds the controller through the animator that entered the state, so the hook itself holds no
 * reference. It does not look at Active(), so entering the state while shown reports an end too.
 */
#include "toolkit/activationkit/activation_controller_animator_deactivate_animation_end.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "toolkit/activationkit/activation_controller_animator.h"

namespace ActivationKit {

void ActivationController_Animator_DeactivateAnimationEnd::OnStateEnter(engine::Animator& animator,
                                                                         const engine::AnimatorStateInfo&, int) {
    if (auto* controller = animator.object().GetComponent<ActivationController_Animator>())
        controller->NotifyRuntimeDeactivationEnd();
}

}  // namespace ActivationKit
