/*
 * Polls the named inputs on each update and turns them into presses and releases of the button.
 * buttonEnabled remembers the enabled state last seen, so a change to disabled cancels the press
 * once.
 */
#include "toolkit/buttonkit/input/key_button_controller.h"

#include "toolkit/buttonkit/input/input_manager.h"

namespace ButtonKit {

void KeyButtonController::Cancel() {
    if (Button* b = controlledButton.get()) b->Cancel();
    buttonEnabled = false;
}

bool KeyButtonController::AnyKey(bool (*query)(const std::string&)) const {
    for (const std::string& key : keys)
        if (query(key)) return true;
    return false;
}

void KeyButtonController::OnUpdate() {
    Button* b = controlledButton.get();
    bool enabledNow = !b || b->Enabled();
    if (enabledNow != buttonEnabled) {
        if (!enabledNow) {
            Cancel();
            return;
        }
        buttonEnabled = true;
    }
    if (!b) return;
    // Release waits until no key is held, but a press needs a key going down, so a key that is
    // merely held does not start one.
    if (b->Pressed()) {
        if (!AnyKey(&InputManager::GetButton)) b->Release();
    } else if (AnyKey(&InputManager::GetButtonDown)) {
        b->Press();
    }
}

}  // namespace ButtonKit
