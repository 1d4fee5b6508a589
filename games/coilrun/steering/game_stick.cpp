/*
 * Converts a touch controller's pixel travel into centimetres and forwards its button's press to a
 * static event, so listeners need no instance. Only the instance that wins the claim subscribes,
 * which keeps one press from being raised twice.
 */
#include "games/coilrun/steering/game_stick.h"

#include "engine/render/screen.h"

namespace coilrun {

float GameStick::Horizontal() {
    const ButtonKit::TouchButtonController* controller = touchButtonController.get();
    if (!controller) return 0;
    const float reported = engine::Screen::Dpi();
    const float dpi = reported > 0 ? reported : defaultDPI;
    // Pixels over dots per inch give inches: 163 pixels at 326 dpi are 0.5 inch, or 1.27 cm.
    const float cm = (controller->CurrentTouchPosition().x - controller->StartTouchPosition().x) / dpi * inchToCentimeters;
    debug_dpi = dpi;
    debug_distanceInCentimeters = cm;
    debug_horizontal = cm;
    return cm;
}

bool GameStick::Pressed() const {
    const ButtonKit::TouchButtonController* controller = touchButtonController.get();
    const ButtonKit::Button* button = controller ? controller->controlledButton.get() : nullptr;
    return button && button->Pressed();
}

void GameStick::OnCreate() {
    if (!ClaimInstance(engine::kFirstWinsWarned)) return;
    ButtonKit::TouchButtonController* controller = touchButtonController.get();
    if (ButtonKit::Button* button = controller ? controller->controlledButton.get() : nullptr) {
        // The button is remembered so that OnDestroy removes the listener from this same one, even
        // if the controller reference changes.
        subscribed_ = button;
        downToken_ = button->onDown.AddListener(*this, [] { onDown.Invoke(); });
    }
}

void GameStick::OnDestroy() {
    ReleaseInstance();
    if (ButtonKit::Button* button = subscribed_.get()) button->onDown.RemoveListener(downToken_);
}

}  // namespace coilrun
