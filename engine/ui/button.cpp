/*
 * Raises the click event for pointer and code alike, through one shared check.
 */
#include "engine/ui/button.h"

namespace engine::ui {

bool Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    clicked_.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace engine::ui
