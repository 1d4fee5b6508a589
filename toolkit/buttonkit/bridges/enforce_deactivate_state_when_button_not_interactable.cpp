/*
 * Compares the animator's state with the one the UI button's interactable flag calls for, and
 * touches the animator only when they differ.
 */
#include "toolkit/buttonkit/bridges/enforce_deactivate_state_when_button_not_interactable.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"

namespace ButtonKit {

void EnforceDeactivateStateWhenButtonNotInteractable::OnLateUpdate() {
    if (!uiButton) return;
    auto* animator = uiButton->object().GetComponent<engine::Animator>();
    if (!animator) return;
    const engine::ui::AnimationTriggers& triggers = uiButton->Triggers();
    engine::AnimatorStateInfo state = animator->GetCurrentStateInfo(0);
    if (uiButton->IsInteractable()) {
        // A mismatch here sets no trigger; only the zero-time update below runs.
        if (state.IsName(triggers.normal)) return;
    } else {
        if (state.IsName(triggers.disabled)) return;
        animator->SetTrigger(triggers.disabled);
    }
    animator->Update(0);
}

}  // namespace ButtonKit
