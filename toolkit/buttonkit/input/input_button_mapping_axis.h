#pragma once
// A logical button held while a host axis leans one way past a dead zone, and a logical axis that
// reads the host axis as it is.
//
// Concurrent axes settle diagonals: when one of them is larger in magnitude by more than the
// threshold, this axis gives way (not held, value 0), so a stick pushed mostly up does not also
// count as right.

#include <string>
#include <vector>

#include "toolkit/buttonkit/input/input_button_mapping.h"

namespace ButtonKit {

enum class EAxisDirection { Positive = 0, Negative = 1 };

struct ConcurentialAxis {
    std::string name;
};

class InputButtonMapping_Axis : public InputButtonMapping {
public:
    std::string axisName;
    EAxisDirection axisDirection = EAxisDirection::Positive;
    float deadZone = 0;
    std::vector<ConcurentialAxis> concurentialAxes;
    float concurentialAxisTreshold = 0.1f;
    bool buttonWasPressed = false;
    bool buttonDown = false;  // went past the dead zone this frame

    bool GetButton() override;
    bool RawButtonDown() override { return buttonDown; }
    // The host axis as it is (direction and dead zone do not apply), 0 while another axis wins.
    float GetAxisValue() override;

    void OnUpdate() override;

private:
    bool AnotherAxisWins(float value) const;
};

}  // namespace ButtonKit
