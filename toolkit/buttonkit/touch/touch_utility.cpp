/*
 * Answers touch and mouse questions from the engine's input, letting the first finger act as mouse
 * button 0 while multi-touch is off.
 */
#include "toolkit/buttonkit/touch/touch_utility.h"

#include "engine/input/input.h"

namespace ButtonKit {

bool TouchUtility::MultiTouchEnabled() {
    return engine::Input::MultiTouchEnabled() && !deactivateMultiTouch;
}

// Leaves touch unwritten when it returns false. The multi-touch switch is not read here, so a
// finger already being followed stays readable if the switch goes off.
bool TouchUtility::TryGetTouchByFingerId(int fingerId, engine::Touch& touch) {
    for (const engine::Touch& t : engine::Input::Touches())
        if (t.fingerId == fingerId) {
            touch = t;
            return true;
        }
    return false;
}

const engine::Touch* TouchUtility::FingerAsMouse() {
    // The count is tested because front() on an empty list is undefined. The pointer leads into
    // the engine's list, so callers use it at once.
    if (MultiTouchEnabled() || engine::Input::TouchCount() == 0) return nullptr;
    return &engine::Input::Touches().front();
}

bool TouchUtility::GetMouseButtonDown(int button) {
    if (engine::Input::GetMouseButtonDown(button)) return true;
    const engine::Touch* finger = button == 0 ? FingerAsMouse() : nullptr;
    return finger && finger->phase == engine::TouchPhase::Began;
}

bool TouchUtility::GetMouseButton(int button) {
    if (engine::Input::GetMouseButton(button)) return true;
    const engine::Touch* finger = button == 0 ? FingerAsMouse() : nullptr;
    // Began counts as held too, as does every phase but Ended and Canceled.
    return finger && finger->phase != engine::TouchPhase::Ended && finger->phase != engine::TouchPhase::Canceled;
}

glm::vec2 TouchUtility::MousePosition() {
    const engine::Touch* finger = FingerAsMouse();
    return finger ? finger->position : engine::Input::MousePosition();
}

}  // namespace ButtonKit
