#pragma once
// A logical button held while a key is held (key names as the engine's input reads them).

#include <string>

#include "toolkit/buttonkit/input/input_button_mapping.h"

namespace ButtonKit {

class InputButtonMapping_KeyCode : public InputButtonMapping {
public:
    std::string keyCode;

    bool GetButton() override;
    bool RawButtonDown() override;
};

}  // namespace ButtonKit
