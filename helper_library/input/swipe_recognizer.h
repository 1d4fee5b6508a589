#pragma once
// Turns the primary pointer (the first finger, or the mouse) into swipes. While it is held, every
// frame after the press reports the vector from the press point to the pointer and its main
// direction, once in pixels and once in inch units (24.5 per screen height, whatever the
// resolution); the frame after the release reports the whole swipe's direction once more with the
// end event. On tall screens the pointer is ignored within half an inch of the top edge and a
// quarter inch of the bottom edge. Runs after every frame's updates; main thread only.
//
// A press gives no event in its own frame; a press and release in one frame end in the next.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"
#include "helper_library/input/e_direction.h"

namespace helper {

class SwipeRecognizer : public engine::Component {
public:
    enum class SwipeState { Prepared = 0, Performed = 1, Released = 2 };

    static constexpr float kInchesPerScreenHeight = 24.5f;
    static constexpr float kTopDeadZoneInches = 0.5f;
    static constexpr float kBottomDeadZoneInches = 0.25f;

    SwipeState swipeState = SwipeState::Released;
    engine::ui::Event<glm::vec2, EDirection> OnSwipeDotsContinue;
    engine::ui::Event<glm::vec2, EDirection> OnSwipeInchesContinue;
    engine::ui::Event<EDirection> OnSwipeEnded;
    glm::vec2 fingerStart{0.0f};
    glm::vec2 fingerEnd{0.0f};

    // Forgets the swipe under way without an end event; a finger still down starts a new one.
    void Reset() { swipeState = SwipeState::Released; }
    // The direction the last continue step computed; Up until the first.
    EDirection SwipeDirection() const { return swipeDirection_; }
    // Right or Left when |x| > |y|, else Up or Down; the zero vector is Down.
    static EDirection GetSwipeDirection(glm::vec2 direction);
    // The pointer minus fingerStart; also stores the pointer in fingerEnd.
    glm::vec2 GetMouseDelta();
    // Whether the pointer is in a dead zone of a tall screen this frame.
    bool SwipeDisabled() const;
    void ContinueSwipe();
    bool SelectInitialSwipeDirection();
    glm::vec2 NormalizeMouseDelta(glm::vec2 actualDelta) const { return actualDelta; }
    // 0 while the screen's density is unknown.
    static float DeviceDiagonalSizeInInches();

    void OnLateUpdate() override;

private:
    EDirection swipeDirection_ = EDirection::Up;
};

}  // namespace helper
