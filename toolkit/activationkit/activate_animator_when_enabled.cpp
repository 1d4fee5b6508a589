/*
 * Looks up the object's animator only while the reference is empty, then enables it; finding none
 * does nothing.
 */
#include "toolkit/activationkit/activate_animator_when_enabled.h"

#include "engine/core/object.h"

namespace ActivationKit {

void ActivateAnimatorWhenEnabled::OnEnable() {
    if (!animator) animator = object().GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.get()) a->SetEnabled(true);
}

}  // namespace ActivationKit
