/*
 * Disables the animator passed to the hook, whichever state or layer was entered, since neither
 * argument is looked at.
 */
#include "toolkit/activationkit/deactivate_animator_at_state_entry.h"

#include "engine/anim/animator.h"

namespace ActivationKit {

void DeactivateAnimatorAtStateEntry::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                                  int) {
    animator.SetEnabled(false);
}

}  // namespace ActivationKit
