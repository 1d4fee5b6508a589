/*
 * Derives the controlled button's state from its inputs. A state change of an input, or the
 * controlled button being enabled, leads to UpdateState, which polls all inputs and acts only when
 * the two sides differ, so extra calls do no harm.
 */
#include "toolkit/buttonkit/bridges/button_hub_controller.h"

#include <algorithm>

#include "engine/core/object.h"

namespace ButtonKit {

void ButtonHubController::OnCreate() {
    // Kept apart from the public field, so that OnDestroy removes the listener from the button it
    // was added to.
    controlled_ = controlledButton;
    if (Button* c = controlled_.get()) enableToken_ = c->onEnable.AddListener(*this, [this] { UpdateState(false); });
    UpdateState(false);
    for (const engine::Ref<Button>& input : inputButtons) {
        Button* b = input.get();
        if (!b) continue;
        int token = b->onStateChange.AddListener(*this, [this](Button&, bool canceled) {
            if (!Deactivated()) UpdateState(canceled);
        });
        inputTokens_.emplace_back(input, token);
    }
}

void ButtonHubController::OnDestroy() {
    if (Button* c = controlled_.get()) c->onEnable.RemoveListener(enableToken_);
    for (auto& [input, token] : inputTokens_)
        if (Button* b = input.get()) b->onStateChange.RemoveListener(token);
    inputTokens_.clear();
}

bool ButtonHubController::Deactivated() const {
    const Button* c = controlledButton.get();
    if (!c || !c->Enabled() || !c->object().ActiveInHierarchy()) return true;
    return !Enabled() || !object().ActiveInHierarchy();
}

void ButtonHubController::UpdateState(bool canceled) {
    Button* c = controlledButton.get();
    if (!c) return;
    bool any = std::any_of(inputButtons.begin(), inputButtons.end(),
                           [](const engine::Ref<Button>& b) { return b && b->Pressed(); });
    // With two inputs down, the first to go up changes nothing; the second ends the press, and its
    // canceled flag decides how.
    if (c->Pressed() && !any) {
        if (canceled)
            c->Cancel();
        else
            c->Release();
    } else if (!c->Pressed() && any) {
        c->Press();
    }
}

}  // namespace ButtonKit
