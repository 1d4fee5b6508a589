#pragma once
// The physical inputs of one logical button or axis; the list's object name is the logical name.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/buttonkit/input/input_button_mapping.h"

namespace ButtonKit {

class InputButtonMappingList : public engine::Component {
public:
    std::vector<engine::Ref<InputButtonMapping>> inputButtonMappings;

    // Any present mapping.
    bool GetButtonDown() const;
    bool GetButton() const;
    float GetAxisValue() const;
};

}  // namespace ButtonKit
