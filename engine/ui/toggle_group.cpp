/*
 * Holds the toggles of a group and switches the others off when one goes on. Calls run both ways:
 * Toggle::Set() calls NotifyToggleOn(), which sets the other toggles off, and these ask the group
 * whether they may go off. Dead handles stay in toggles_ until the next Register() or
 * Unregister(), and Toggles() skips them.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine::ui {

void ToggleGroup::Register(Toggle* toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (std::none_of(toggles_.begin(), toggles_.end(),
                     [toggle](const Ref<Toggle>& t) { return t.get() == toggle; }))
        toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

// Returns a copy, because switching a toggle runs listeners that may change toggles_ during the
// caller's loop.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_)
        if (Toggle* toggle = t.get()) out.push_back(toggle);
    return out;
}

// The given toggle must be on already: otherwise the last of the others finds none on and, where
// switching off is not allowed, turns itself back on.
void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (Toggle* other : Toggles()) {
        if (other == toggle) continue;
        if (notify)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    std::vector<Toggle*> all = Toggles();
    return std::any_of(all.begin(), all.end(), [](Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->IsOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allowed = allowSwitchOff_;
    // Toggle::Set() reads this flag and would otherwise turn the last toggle back on.
    allowSwitchOff_ = true;
    for (Toggle* t : Toggles()) {
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> all = Toggles();
    if (all.empty()) return;
    if (!allowSwitchOff_ && !AnyTogglesOn()) {
        all.front()->SetIsOn(true);
        return;
    }
    std::vector<Toggle*> on = ActiveToggles();
    // With the second and third toggles on, the second stays on and the third goes off.
    if (on.size() > 1) NotifyToggleOn(on.front());
}

}  // namespace engine::ui
