#pragma once
// The host's touches and mouse as the touch controllers read them.
//
// Multi-touch is on when the host's switch is on and deactivateMultiTouch is false. While it is off
// the controllers read no finger from the touch list; the first finger then stands in for mouse
// button 0, as a phone hands it to the mouse, so a one-finger player is still heard.

#include <glm/glm.hpp>

#include "engine/input/touch.h"

namespace ButtonKit {

class TouchUtility {
public:
    static inline bool deactivateMultiTouch = false;

    static bool MultiTouchEnabled();
    // The first touch of the current list with that finger id.
    static bool TryGetTouchByFingerId(int fingerId, engine::Touch& touch);

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static glm::vec2 MousePosition();

private:
    // The first finger while multi-touch is off, else none.
    static const engine::Touch* FingerAsMouse();
};

}  // namespace ButtonKit
