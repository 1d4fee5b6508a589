/*
 * Checks the single pointer that Input derives from touches and the left mouse button. A press
 * gives down and held together, the frames after it give held alone, and the release frame gives
 * up without held. The pointer stays with the finger that pressed it, and after the release it
 * keeps its last point.
 */
#include <gtest/gtest.h>

#include "input_fixture.h"

namespace engine {
namespace {

class PointerTest : public InputTest {
protected:
    // The three pointer flags of one frame, compared as a whole so that each check also states
    // which flags must be clear.
    struct Seen {
        bool down, held, up;
        bool operator==(const Seen&) const = default;
    };
    static Seen Pointer() { return {Input::PointerDown(), Input::PointerHeld(), Input::PointerUp()}; }
};

TEST_F(PointerTest, FollowsTheFirstFingerAndKeepsItsLastPoint) {
    Input::PushTouch(0, TouchAction::Down, 10, 10);
    Input::BeginFrame();
    EXPECT_EQ(Pointer(), (Seen{true, true, false}));
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(10, 10));

    Input::PushTouch(1, TouchAction::Down, 90, 90);  // a second finger does not take over
    Input::PushTouch(0, TouchAction::Move, 20, 25);
    Input::BeginFrame();
    EXPECT_EQ(Pointer(), (Seen{false, true, false}));
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(20, 25));

    Input::PushTouch(0, TouchAction::Up, 30, 35);
    Input::BeginFrame();
    EXPECT_EQ(Pointer(), (Seen{false, false, true}));
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(30, 35));

    Input::PushMouseMove(200, 200);  // hovering does not move a released pointer
    Input::BeginFrame();
    EXPECT_EQ(Pointer(), (Seen{false, false, false}));
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(30, 35));
}

TEST_F(PointerTest, TapInOneFrameGivesDownThenUp) {
    Input::PushTouch(0, TouchAction::Down, 5, 6);
    Input::PushTouch(0, TouchAction::Up, 5, 6);
    Input::BeginFrame();
    EXPECT_EQ(Pointer(), (Seen{true, true, false}));
    // Nothing new was pushed: this frame delivers the release left over from the first one.
    Input::BeginFrame();
    EXPECT_EQ(Pointer(), (Seen{false, false, true}));
}

TEST_F(PointerTest, LeftMouseButtonDrivesItToo) {
    Input::PushMouseMove(40, 50);
    Input::PushMouseButton(0, true);
    Input::BeginFrame();
    EXPECT_EQ(Pointer(), (Seen{true, true, false}));
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(40, 50));
    // The move is queued ahead of the release in the same frame, so the pointer lets go at (41,
    // 52) and not at the press point.
    Input::PushMouseMove(41, 52);
    Input::PushMouseButton(0, false);
    Input::BeginFrame();
    EXPECT_EQ(Pointer(), (Seen{false, false, true}));
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(41, 52));
}

TEST_F(PointerTest, OtherMouseButtonsDoNotPress) {
    Input::PushMouseButton(1, true);
    Input::BeginFrame();
    EXPECT_EQ(Pointer(), (Seen{false, false, false}));
}

}  // namespace
}  // namespace engine
