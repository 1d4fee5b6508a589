/*
 * Passes the hub's state to its children and counts their hiding reports back in. Set-up runs
 * before the first request, so children know their hub before they can be told to hide.
 */
#include "toolkit/activationkit/activation_controller_hub.h"

#include "engine/core/object.h"

namespace ActivationKit {

void ActivationControllerHub::OnSetUp() {
    // A controller keeps one hub, so a child listed by two reports to whichever was set up last.
    for (const engine::Ref<ActivationControllerBase>& child : controllers)
        if (ActivationControllerBase* c = child.get()) c->SetActivationControllerHub(this);
}

void ActivationControllerHub::OnActiveChange() {
    if (controlObjectActivation && Active()) object().SetActive(true);
    activatedChildrenCount = 0;
    // Counted just before each child is told, so a child that finishes hiding at once counts down.
    const std::vector<engine::Ref<ActivationControllerBase>> children = controllers;
    // Read once, so that a handler changing the hub midway does not give later children a
    // different state.
    const bool state = Active();
    for (const engine::Ref<ActivationControllerBase>& child : children) {
        ActivationControllerBase* c = child.get();
        if (!c) continue;
        ++activatedChildrenCount;
        c->SetActive(state);
    }
}

void ActivationControllerHub::NotifyRuntimeChildDeactivationEnd() {
    --activatedChildrenCount;
    if (activatedChildrenCount <= 0) NotifyRuntimeDeactivationEnd();
}

void ActivationControllerHub::OnDeactivationEnd() {
    if (controlObjectActivation) object().SetActive(false);
}

}  // namespace ActivationKit
