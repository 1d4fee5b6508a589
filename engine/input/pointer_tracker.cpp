/*
 * Runs the pointer as a state machine with three owners: nobody, a finger, or the left mouse
 * button. Update clears the one-frame marks and runs just the step of the current owner, so a
 * release and the next claim fall in different frames. Claim hands out ownership, and FollowFinger
 * or FollowMouse keeps the position current until the release gives it back.
 */
#include "engine/input/pointer_tracker.h"

#include <algorithm>

namespace engine {

void PointerTracker::Update(const std::vector<Touch>& touches, const PressTracker<int>& mouse,
                            glm::vec2 mousePosition) {
    down_ = up_ = false;
    switch (owner_) {
        case Owner::Finger:
            FollowFinger(touches);
            break;
        case Owner::Mouse:
            FollowMouse(mouse, mousePosition);
            break;
        case Owner::None:
            Claim(touches, mouse, mousePosition);
            break;
    }
}

void PointerTracker::FollowFinger(const std::vector<Touch>& touches) {
    auto it =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == finger_; });
    if (it == touches.end()) {  // the touches were cleared under us
        owner_ = Owner::None;
        held_ = false;
        return;
    }
    // Taken before the phase check so that the up frame carries the release point.
    position_ = it->position;
    if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
        owner_ = Owner::None;
        held_ = false;
        up_ = true;
    }
}

void PointerTracker::FollowMouse(const PressTracker<int>& mouse, glm::vec2 mousePosition) {
    position_ = mousePosition;
    if (!mouse.Held(0)) {
        owner_ = Owner::None;
        held_ = false;
        up_ = true;
    }
}

void PointerTracker::Claim(const std::vector<Touch>& touches, const PressTracker<int>& mouse,
                           glm::vec2 mousePosition) {
    auto began = std::find_if(touches.begin(), touches.end(),
                              [](const Touch& t) { return t.phase == TouchPhase::Began; });
    // A finger that began this frame wins over a mouse press. Both tests want a fresh press, so a
    // finger or button already held when the previous owner let go is not picked up.
    if (began != touches.end()) {
        owner_ = Owner::Finger;
        finger_ = began->fingerId;
        position_ = began->position;
    } else if (mouse.Down(0)) {
        owner_ = Owner::Mouse;
        position_ = mousePosition;
    } else {
        return;
    }
    down_ = held_ = true;
}

void PointerTracker::Clear() {
    *this = PointerTracker();
}

}  // namespace engine
