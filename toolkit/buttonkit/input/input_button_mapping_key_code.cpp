/*
 * Answers the held and the just-pressed query by passing keyCode to the engine's input on each
 * call, keeping no state.
 */
#include "toolkit/buttonkit/input/input_button_mapping_key_code.h"

#include "engine/input/input.h"

namespace ButtonKit {

bool InputButtonMapping_KeyCode::GetButton() {
    return engine::Input::GetKey(keyCode);
}

bool InputButtonMapping_KeyCode::RawButtonDown() {
    return engine::Input::GetKeyDown(keyCode);
}

}  // namespace ButtonKit
