/*
 * Translates the Button's down, up and click into pointer calls on the UI button, all sharing one
 * event data object. A click button raises its click before its up, so the UI button gets them in
 * that order.
 */
#include "toolkit/buttonkit/bridges/control_ui_button_with_button.h"

namespace ButtonKit {

void ControlUIButtonWithButton::OnCreate() {
    // Reassigning the button field later does not move the listeners, while uiButton is read
    // afresh at each event.
    listened_ = button;
    Button* b = listened_.get();
    if (!b) return;
    downToken_ = b->onDown.AddListener(*this, [this] { OnDown(); });
    upToken_ = b->onUp.AddListener(*this, [this] { OnUp(); });
    clickToken_ = b->onClick.AddListener(*this, [this] { OnClick(); });
}

void ControlUIButtonWithButton::OnDestroy() {
    Button* b = listened_.get();
    if (!b) return;
    b->onDown.RemoveListener(downToken_);
    b->onUp.RemoveListener(upToken_);
    b->onClick.RemoveListener(clickToken_);
}

engine::ui::PointerEventData& ControlUIButtonWithButton::EventData() {
    if (!eventData_) eventData_ = std::make_unique<engine::ui::PointerEventData>();
    return *eventData_;
}

void ControlUIButtonWithButton::OnDown() {
    if (!uiButton) return;
    // Enter goes first, as a real pointer is over a button before it presses it.
    uiButton->OnPointerEnter(EventData());
    uiButton->OnPointerDown(EventData());
}

void ControlUIButtonWithButton::OnUp() {
    if (uiButton) uiButton->OnPointerUp(EventData());
}

void ControlUIButtonWithButton::OnClick() {
    if (uiButton) uiButton->OnPointerClick(EventData());
}

}  // namespace ButtonKit
