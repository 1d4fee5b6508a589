/*
 * Folds the pointer flags, the interactable switch and the canvas groups above into one state and
 * shows it as a tint or a trigger. The pointer handlers and SetInteractable change a flag and call
 * RefreshState, which runs DoStateTransition only when the state differs from the one last shown.
 * Clearing hasShownState_ forces the next refresh through.
 */
#include "engine/ui/selectable.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// Colour blocks and trigger names both keep one field per state.
template <class Block>
const auto& ForState(const Block& block, SelectionState state) {
    switch (state) {
        case SelectionState::Normal:
            return block.normal;
        case SelectionState::Highlighted:
            return block.highlighted;
        case SelectionState::Pressed:
            return block.pressed;
        case SelectionState::Disabled:
            return block.disabled;
    }
    return block.normal;
}

}  // namespace

Color ColorBlock::For(SelectionState state) const {
    return ForState(*this, state);
}

const std::string& AnimationTriggers::For(SelectionState state) const {
    return ForState(*this, state);
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(object());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    // The new graphic has not been tinted yet; with the old record kept, an unchanged state would
    // be skipped.
    hasShownState_ = false;
    RefreshState(true);
}

SelectionState Selectable::CurrentState() const {
    // The order matters: a pressed widget also counts as highlighted, so Pressed is tested first,
    // and Disabled overrides both.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (IsHighlighted()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (transition_) {
        case Transition::None:
            break;
        case Transition::ColorTint:
            if (Graphic* g = targetGraphic_.get())
                g->CrossFadeColor(colors_.For(state) * colors_.colorMultiplier,
                                  instant ? 0.0f : colors_.fadeDuration);
            break;
        case Transition::Animation:
            // Calling an empty std::function throws, so a missing sink is skipped.
            if (triggerSink_) triggerSink_(triggers_.For(state));
            break;
    }
}

void Selectable::RefreshState(bool instant) {
    SelectionState state = CurrentState();
    if (hasShownState_ && state == shownState_) return;
    hasShownState_ = true;
    // Recorded before the transition, so a refresh made from inside the trigger sink does not
    // repeat it.
    shownState_ = state;
    DoStateTransition(state, instant);
}

void Selectable::OnCreate() {
    RequireRect(object());
}

void Selectable::OnEnable() {
    // Looked up only when none is set, so a chosen graphic survives disabling and enabling.
    if (!targetGraphic_) targetGraphic_ = object().GetComponent<Graphic>();
    hasShownState_ = false;
    RefreshState(true);
}

void Selectable::OnDisable() {
    // An exit or release may not arrive while disabled, and a stale flag would show as highlighted
    // or pressed on return.
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasShownState_ = false;
    // Takes the tint off at once, so the graphic does not keep the last state's colour.
    if (transition_ == Transition::ColorTint)
        if (Graphic* g = targetGraphic_.get()) g->CrossFadeColor(Color::White(), 0.0f);
}

// Canvas groups above may change without telling: look once a frame.
void Selectable::OnUpdate() {
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // The down flag stays: leaving while held ends the pressed look, and coming back before
    // release restores it.
    isPointerInside_ = false;
    RefreshState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    isPointerDown_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    isPointerDown_ = false;
    RefreshState();
}

}  // namespace engine::ui
