#pragma once
// How a touch button controller takes, follows and ends a touch, and what it records of the touch it
// follows.

#include <glm/glm.hpp>

namespace ButtonKit {

enum class ETouchStartMode {
    MustTap,                          // a finger must begin inside the zone
    DontNeedToTap,                    // a finger held inside the zone is enough
    MustTapButDontNeedToWhenEnabled,  // ... except that one already held counts when enabled
    MustTapButDontNeedToAtStartup,    // ... except that one already held counts at the first frame
};

enum class ETouchUsageMode {
    UseTouchExclusively,        // no controller updated later can take the finger
    DontUseTouchExclusively,    // others may share it
    CancelOtherTouchOnRelease,  // shared, and a successful end cancels its users of greater order
};

enum class ETouchEndMode { EndOnRelease, EndOnSwipe, EndOnSwipeOrOnRelease, EndOnHold };

enum class ETouchCancelationMode {
    CancelWhenReleaseOutOfZone,
    CancelWhenCursorOutOfZone,
    CancelWhenSwiped,
    NeverCancel,
};

enum class ETouchTransfertMode { SelectAnOtherValidTouchOnTouchEnd, DontTransfertTouch };

enum class ETouchEndType { Release, Swipe, Hold };

enum class ETouchInstigator { Mouse, Finger };

struct TouchInfos {
    ETouchInstigator touchInstigator = ETouchInstigator::Finger;
    int touchIndex = -1;  // finger id or mouse button number
    glm::vec2 touchPosition{0.0f};       // screen pixels, latest
    glm::vec2 startTouchPosition{0.0f};  // screen pixels, where the touch was taken
};

}  // namespace ButtonKit
