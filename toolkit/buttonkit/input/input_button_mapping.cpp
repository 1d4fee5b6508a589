/*
 * Times the repeats of a held input; each update clears the previous repeat, and a release reloads
 * the full delay.
 */
#include "toolkit/buttonkit/input/input_button_mapping.h"

#include "engine/time/time.h"

namespace ButtonKit {

void InputButtonMapping::OnUpdate() {
    triggerRepeat = false;
    if (!repeat) return;
    if (!GetButton()) {
        repeatRemainingTime = repeatDelay;
        return;
    }
    repeatRemainingTime -= engine::Time::UnscaledDeltaTime();
    if (repeatRemainingTime <= 0) {
        triggerRepeat = true;
        // Any overshoot is dropped, so an update raises one repeat at most.
        repeatRemainingTime = repeatDelay;
    }
}

}  // namespace ButtonKit
