#pragma once
// A logical button held while a named host button is held ("Fire1", "Jump", ...).

#include <string>

#include "toolkit/buttonkit/input/input_button_mapping.h"

namespace ButtonKit {

class InputButtonMapping_Button : public InputButtonMapping {
public:
    std::string buttonName;

    bool GetButton() override;
    bool RawButtonDown() override;
};

}  // namespace ButtonKit
