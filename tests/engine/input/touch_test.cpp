/*
 * Checks the touch list that Input builds from queued down, move, up and cancel events. BeginFrame
 * folds the queue into at most one phase per finger and frame, and postpones what does not fit,
 * such as an up that follows its own down. A finished touch is listed for one last frame as Ended
 * or Canceled and then removed. The tests also cover the single-touch mode, stray events, and the
 * separation of touches from the mouse.
 */
#include <gtest/gtest.h>

#include "input_fixture.h"

namespace engine {
namespace {

using P = TouchPhase;

class TouchTest : public InputTest {};

TEST_F(TouchTest, LifecycleShowsBeganAndEndedOnceEach) {
    Input::PushTouch(0, TouchAction::Down, 10, 20);
    Input::BeginFrame();
    EXPECT_EQ(Phases(), (PhaseList{{0, P::Began}}));
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 20));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));

    Input::BeginFrame();
    EXPECT_EQ(Phases(), (PhaseList{{0, P::Stationary}}));

    Input::PushTouch(0, TouchAction::Move, 15, 18);
    Input::PushTouch(0, TouchAction::Move, 16, 30);
    // Both moves merge into one report at the last point. The delta is measured from the previous
    // frame's point, so (16, 30) less (10, 20) gives (6, 10).
    Input::BeginFrame();
    EXPECT_EQ(Phases(), (PhaseList{{0, P::Moved}}));
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(16, 30));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(6, 10));

    Input::PushTouch(0, TouchAction::Move, 16, 30);  // same point: no movement
    Input::BeginFrame();
    EXPECT_EQ(Phases(), (PhaseList{{0, P::Stationary}}));

    Input::PushTouch(0, TouchAction::Up, 20, 30);
    Input::BeginFrame();
    EXPECT_EQ(Phases(), (PhaseList{{0, P::Ended}}));
    // The up carries a point of its own, and the step to it counts as movement: 20 - 16 = 4 in x.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(4, 0));

    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // An ordinary touch must log nothing at all, not even the move that went nowhere.
    EXPECT_EQ(log_.Entries().size(), 0u);
}

TEST_F(TouchTest, DownAndUpInOneFrameStillTakeTwoFrames) {
    Input::PushTouch(3, TouchAction::Down, 1, 1);
    Input::PushTouch(3, TouchAction::Move, 2, 2);
    Input::PushTouch(3, TouchAction::Up, 5, 5);
    Input::BeginFrame();
    EXPECT_EQ(Phases(), (PhaseList{{3, P::Began}}));
    // The move is folded into the first frame, so Began already shows (2, 2). The up and its point
    // (5, 5) wait for the next frame.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(2, 2));
    Input::BeginFrame();
    EXPECT_EQ(Phases(), (PhaseList{{3, P::Ended}}));
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(5, 5));
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(TouchTest, ReleaseAndPressAgainInOneFrameIsANewTouchNextFrame) {
    Input::PushTouch(0, TouchAction::Down, 1, 1);
    Input::BeginFrame();
    Input::PushTouch(0, TouchAction::Up, 1, 1);
    Input::PushTouch(0, TouchAction::Down, 9, 9);
    Input::BeginFrame();
    // The finger has one entry per frame, and here it is taken by the end of the old touch. The
    // new down stays queued instead of turning that touch into a move.
    EXPECT_EQ(Phases(), (PhaseList{{0, P::Ended}}));
    Input::BeginFrame();
    EXPECT_EQ(Phases(), (PhaseList{{0, P::Began}}));
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(9, 9));
}

TEST_F(TouchTest, CancelShowsCanceled) {
    Input::PushTouch(0, TouchAction::Down, 1, 1);
    Input::BeginFrame();
    Input::PushTouch(0, TouchAction::Cancel, 1, 1);
    Input::BeginFrame();
    EXPECT_EQ(Phases(), (PhaseList{{0, P::Canceled}}));
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(TouchTest, FingersAreListedInTheOrderTheyWentDown) {
    Input::PushTouch(5, TouchAction::Down, 1, 1);
    Input::BeginFrame();
    Input::PushTouch(2, TouchAction::Down, 2, 2);
    Input::PushTouch(5, TouchAction::Move, 3, 3);
    Input::BeginFrame();
    // Finger 5 stays first although finger 2 has the lower id and its event was pushed earlier in
    // this frame.
    EXPECT_EQ(Phases(), (PhaseList{{5, P::Moved}, {2, P::Began}}));
    Input::PushTouch(5, TouchAction::Up, 3, 3);
    Input::BeginFrame();
    EXPECT_EQ(Phases(), (PhaseList{{5, P::Ended}, {2, P::Stationary}}));
    Input::BeginFrame();
    // Once the ended touch is removed, the remaining finger moves up to index 0, so an index does
    // not identify a finger across frames.
    EXPECT_EQ(Phases(), (PhaseList{{2, P::Stationary}}));
}

TEST_F(TouchTest, WithMultiTouchOffALaterFingerIsNeverReported) {
    Input::SetMultiTouchEnabled(false);
    EXPECT_FALSE(Input::MultiTouchEnabled());
    Input::PushTouch(0, TouchAction::Down, 1, 1);
    Input::PushTouch(1, TouchAction::Down, 2, 2);
    Input::BeginFrame();
    EXPECT_EQ(Phases(), (PhaseList{{0, P::Began}}));
    Input::PushTouch(0, TouchAction::Up, 1, 1);
    Input::PushTouch(1, TouchAction::Move, 4, 4);
    Input::BeginFrame();
    // Finger 1 is still on the screen when finger 0 lifts, but it does not take the free place.
    // Its moves are ignored until it goes up and presses again.
    EXPECT_EQ(Phases(), (PhaseList{{0, P::Ended}}));
    Input::PushTouch(1, TouchAction::Move, 5, 5);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);  // finger 1 went down while 0 was reported
    Input::PushTouch(1, TouchAction::Up, 5, 5);
    Input::PushTouch(2, TouchAction::Down, 6, 6);
    Input::BeginFrame();
    // Finger 2 is accepted because it went down when no touch was being reported.
    EXPECT_EQ(Phases(), (PhaseList{{2, P::Began}}));
    // Moves and the up of an ignored finger are expected, so they must not be logged as stray
    // events.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0u);
}

TEST_F(TouchTest, WithMultiTouchOffAFingerPressedAsTheFirstLiftsShowsNextFrame) {
    Input::SetMultiTouchEnabled(false);
    Input::PushTouch(0, TouchAction::Down, 1, 1);
    Input::BeginFrame();
    Input::PushTouch(0, TouchAction::Up, 1, 1);
    Input::PushTouch(1, TouchAction::Down, 7, 7);
    Input::BeginFrame();
    // Finger 1 went down after finger 0 was lifted, so unlike in the previous test it is not
    // ignored. Finger 0 still fills this frame with its Ended, which delays the new touch by one
    // frame.
    EXPECT_EQ(Phases(), (PhaseList{{0, P::Ended}}));
    Input::BeginFrame();
    EXPECT_EQ(Phases(), (PhaseList{{1, P::Began}}));
}

TEST_F(TouchTest, StrayEventsAreLoggedAndChangeNothing) {
    Input::PushTouch(4, TouchAction::Move, 1, 1);
    Input::PushTouch(4, TouchAction::Up, 1, 1);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // One warning for the move and one for the up, as finger 4 never went down.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 2u);

    Input::PushTouch(0, TouchAction::Down, 1, 1);
    Input::BeginFrame();
    Input::PushTouch(0, TouchAction::Down, 8, 8);  // a second down is taken as a move
    Input::BeginFrame();
    // The touch carries on as the same one: a new Began here would start a second touch without an
    // end to the first.
    EXPECT_EQ(Phases(), (PhaseList{{0, P::Moved}}));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "already down"));
}

TEST_F(TouchTest, GetTouchOutOfRangeIsLoggedAndReadsNoFinger) {
    // The list is empty, so even index 0 is out of range. The caller gets a placeholder touch with
    // finger id -1 rather than a failure.
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, -1);
    EXPECT_EQ(t.phase, P::Canceled);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1u);
}

TEST_F(TouchTest, TouchesAndMouseNeverStandInForEachOther) {
    Input::PushTouch(0, TouchAction::Down, 10, 10);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(0, 0));

    // Drops the finger that is still down, so the touch count below depends on the mouse events
    // alone.
    Input::Reset();
    Input::PushMouseMove(30, 40);
    Input::PushMouseButton(0, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(TouchTest, ResetForgetsQueuedEventsAndTouches) {
    Input::PushTouch(0, TouchAction::Down, 1, 1);
    Input::BeginFrame();
    // This event is still queued when Reset runs. If only the live touches were cleared, the next
    // BeginFrame would report finger 1 as Began.
    Input::PushTouch(1, TouchAction::Down, 1, 1);
    Input::Reset();
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace engine
