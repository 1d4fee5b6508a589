/*
 * Keeps an on/off state, shows it by fading a graphic and tells its group about changes. Clicks
 * and both setters end in Set(), where the group may overrule a switch-off before the graphic and
 * the listeners are updated. OnDisable() takes the toggle off the group's list but keeps group_,
 * so that OnEnable() can join again.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine::ui {

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowCheck(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Unregister(this);
    group_ = group;
    if (group && IsActiveAndEnabled()) {
        group->Register(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    // Stored before the group is asked, because AnyTogglesOn() and NotifyToggleOn() rely on this
    // toggle already having its new state.
    isOn_ = on;
    ToggleGroup* group = group_.get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The group keeps one on unless switching off is allowed.
        if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(this, notify);
        }
    }
    ShowCheck(toggleTransition_ == ToggleTransition::None);
    if (notify) valueChanged_.Invoke(isOn_);
}

void Toggle::ShowCheck(bool instant) {
    if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.get()) {
        group->Register(this);
        // A toggle enabled while on wins over the others, which go off without notifying.
        if (isOn_) group->NotifyToggleOn(this, false);
    }
    ShowCheck(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.get()) group->Unregister(this);
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine::ui
