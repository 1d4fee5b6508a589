/*
 * Follows the pointer once per late update and moves between Released and Prepared. A press stores
 * the start point, later frames report through ContinueSwipe, and the first frame without pointer
 * activity reports once more, raises the end event and clears the points. Listeners of the pixel
 * event run before those of the inch event.
 */
#include "helper_library/input/swipe_recognizer.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "helper_library/input/device_helper.h"

namespace helper {

EDirection SwipeRecognizer::GetSwipeDirection(glm::vec2 v) {
    // The comparison is strict, so an exact diagonal counts as vertical: (5, 5) is Up and (5, -5)
    // is Down.
    if (std::abs(v.x) > std::abs(v.y)) return v.x > 0 ? EDirection::Right : EDirection::Left;
    return v.y > 0 ? EDirection::Up : EDirection::Down;
}

glm::vec2 SwipeRecognizer::GetMouseDelta() {
    fingerEnd = engine::Input::PointerPosition();
    return fingerEnd - fingerStart;
}

bool SwipeRecognizer::SwipeDisabled() const {
    if (!DeviceHelper::IsIPhoneX()) return false;
    const float dpi = engine::Screen::Dpi();
    if (dpi <= 0) return false;  // no density, no measure of the edges
    const float y = engine::Input::PointerPosition().y;
    const float height = static_cast<float>(engine::Screen::Height());
    // Pixels over density give inches: at 400 dpi the top zone is 200 pixels deep and the bottom
    // one 100.
    return (height - y) / dpi < kTopDeadZoneInches || y / dpi < kBottomDeadZoneInches;
}

void SwipeRecognizer::ContinueSwipe() {
    // In a dead zone no event goes out, and fingerEnd and swipeDirection_ keep their earlier
    // values.
    if (SwipeDisabled()) return;
    const glm::vec2 swipe = GetMouseDelta();
    swipeDirection_ = GetSwipeDirection(swipe);
    OnSwipeDotsContinue.Invoke(swipe, swipeDirection_);
    // Both axes are divided by the height, which keeps the swipe's angle: at 1000 pixels high,
    // (100, 200) becomes (2.45, 4.9).
    const glm::vec2 inches = swipe / static_cast<float>(engine::Screen::Height()) * kInchesPerScreenHeight;
    OnSwipeInchesContinue.Invoke(inches, swipeDirection_);
}

bool SwipeRecognizer::SelectInitialSwipeDirection() {
    swipeDirection_ = GetSwipeDirection(GetMouseDelta());
    return true;
}

float SwipeRecognizer::DeviceDiagonalSizeInInches() {
    const float dpi = engine::Screen::Dpi();
    if (dpi <= 0) return 0;
    return std::hypot(static_cast<float>(engine::Screen::Width()) / dpi,
                      static_cast<float>(engine::Screen::Height()) / dpi);
}

void SwipeRecognizer::OnLateUpdate() {
    using engine::Input;
    const bool down = Input::PointerDown();
    const bool held = Input::PointerHeld();
    const bool up = Input::PointerUp();
    if (swipeState == SwipeState::Released && (down || held)) {
        fingerStart = fingerEnd = Input::PointerPosition();
        swipeState = SwipeState::Prepared;
    } else if (swipeState == SwipeState::Prepared && (held || up)) {
        ContinueSwipe();
    }
    // The release frame still counts as activity, so the end waits for the next frame.
    if (down || held || up || swipeState == SwipeState::Released) return;
    // The first frame without the pointer after a swipe began.
    ContinueSwipe();
    // Measured from the pointer directly, so the end event comes even when a dead zone silenced
    // the step above.
    if (OnSwipeEnded.ListenerCount() > 0)
        OnSwipeEnded.Invoke(GetSwipeDirection(Input::PointerPosition() - fingerStart));
    swipeState = SwipeState::Released;
    // Cleared after the event, so its listeners can still read the start point.
    fingerStart = fingerEnd = glm::vec2(0.0f);
}

}  // namespace helper
