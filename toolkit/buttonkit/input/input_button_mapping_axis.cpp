/*
 * Turns a host axis into a held state, giving way to stronger concurrent axes, and finds presses
 * by comparing that state with the previous update's.
 */
#include "toolkit/buttonkit/input/input_button_mapping_axis.h"

#include <cmath>

#include "engine/input/input.h"

namespace ButtonKit {

bool InputButtonMapping_Axis::AnotherAxisWins(float value) const {
    for (const ConcurentialAxis& other : concurentialAxes) {
        // With threshold 0.1, 0.5 against 0.7 gives -0.2 and yields; 0.65 against 0.7 gives -0.05
        // and stays.
        if (std::fabs(value) - std::fabs(engine::Input::GetAxis(other.name)) < -concurentialAxisTreshold)
            return true;
    }
    return false;
}

bool InputButtonMapping_Axis::GetButton() {
    float value = engine::Input::GetAxis(axisName);
    bool leans = axisDirection == EAxisDirection::Positive ? value > deadZone : value < -deadZone;
    return leans && !AnotherAxisWins(value);
}

float InputButtonMapping_Axis::GetAxisValue() {
    float value = engine::Input::GetAxis(axisName);
    return AnotherAxisWins(value) ? 0.0f : value;
}

void InputButtonMapping_Axis::OnUpdate() {
    InputButtonMapping::OnUpdate();
    bool pressed = GetButton();
    buttonDown = pressed && !buttonWasPressed;
    // Stored last, since the line above needs the previous update's state.
    buttonWasPressed = pressed;
}

}  // namespace ButtonKit
