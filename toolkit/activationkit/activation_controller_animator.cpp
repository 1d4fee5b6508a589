/*
 * Switches on at once when shown, but when hidden only sets the leave trigger and puts off the
 * switching, since a disabled animator could not play the leave animation.
 */
#include "toolkit/activationkit/activation_controller_animator.h"

#include "engine/core/object.h"

namespace ActivationKit {

void ActivationController_Animator::OnActiveChange() {
    if (Active()) {
        UpdateControlledObjectActivation();
        return;
    }
    engine::Animator* a = animator.get();
    if (a && a->IsActiveAndEnabled()) a->SetTrigger(deactiveTriggerName);
}

void ActivationController_Animator::OnDeactivationEnd() {
    UpdateControlledObjectActivation();
}

// Reads the state afresh, so a hiding end that arrives after a new show switches nothing off.
void ActivationController_Animator::UpdateControlledObjectActivation() {
    engine::Animator* a = animator.get();
    if (controlAnimatorActivation && a) a->SetEnabled(Active());
    if (controlObjectActivation) object().SetActive(Active());
}

}  // namespace ActivationKit
