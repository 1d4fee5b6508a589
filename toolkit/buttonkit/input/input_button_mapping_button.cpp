/*
 * Answers the held and the just-pressed query by asking the engine's input about buttonName afresh
 * on each call.
 */
#include "toolkit/buttonkit/input/input_button_mapping_button.h"

#include "engine/input/input.h"

namespace ButtonKit {

bool InputButtonMapping_Button::GetButton() {
    return engine::Input::GetButton(buttonName);
}

bool InputButtonMapping_Button::RawButtonDown() {
    return engine::Input::GetButtonDown(buttonName);
}

}  // namespace ButtonKit
