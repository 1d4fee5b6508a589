#pragma once
// One physical input behind a logical name: a key, a named host button or a named host axis. The
// base answers false, false and 0; a variant reads its input.
//
// With repeat set, a held input raises its down signal again every repeatDelay seconds of real time
// after the first, so menus can be stepped through by holding a key.

#include "engine/core/component.h"

namespace ButtonKit {

class InputButtonMapping : public engine::Component {
public:
    bool repeat = false;
    float repeatDelay = 0.01f;  // seconds, unscaled
    float repeatRemainingTime = 0;
    bool triggerRepeat = false;  // a repeat is due this frame

    // The input went down this frame, or a repeat is due.
    virtual bool GetButtonDown() { return RawButtonDown() || triggerRepeat; }
    virtual bool GetButton() { return false; }
    virtual float GetAxisValue() { return 0; }
    // The input itself went down this frame, repeats left out.
    virtual bool RawButtonDown() { return false; }

    void OnUpdate() override;
};

}  // namespace ButtonKit
