/*
 * Moves fingers over a crate on the screen and checks when a drag starts, where it takes the crate
 * and when it ends. The touch controller presses the button and measures the swipe, the handle
 * turns a swipe into the start and stop of a drag, and the mover shifts the crate while the handle
 * is dragging. Touches are queued and take effect with the next step, whereas calls on the handle
 * act at once. A camera must exist before the screen positions are computed.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "toolkit/buttonkit/dragging/dragging_handle.h"
#include "toolkit/buttonkit/dragging/dragging_mover.h"
#include "touch_fixture.h"

namespace ButtonKit {
namespace {

// Wires button, controller, handle and mover on one object and counts starts, stops and clicks, so
// that a test can tell a drag from a tap.
class DraggingTest : public test::TouchTest {
protected:
    // A drag still going at the end stops while the runtime tears the scene down: its listeners
    // here must be gone by then.
    ~DraggingTest() override {
        // Null when a test never called MakeDrag, in which case there are no listeners to remove.
        if (!handle_) return;
        handle_->onStartDragging.RemoveAllListeners();
        handle_->onStopDragging.RemoveAllListeners();
        button_->onClick.RemoveAllListeners();
    }
    // A crate at `at` dragged by a controller over the whole screen.
    void MakeDrag(glm::vec3 at) {
        engine::Object* crate = engine::Object::Create("Crate");
        crate->transform().SetPosition(at);
        crate->SetActive(false);
        button_ = crate->AddComponent<Button>();
        controller_ = crate->AddComponent<TouchButtonController>();
        controller_->controlledButton = button_;
        // In pixels: a finger that has moved less than this has not begun a swipe.
        controller_->swipe.minDistance = 10;
        handle_ = crate->AddComponent<DraggingHandle>();
        handle_->button = button_;
        handle_->touchButtonController = controller_;
        mover_ = crate->AddComponent<DraggingMover>();
        mover_->draggingHandle = handle_;
        mover_->transformToDrag = crate;
        crate->SetActive(true);
        // These listeners capture the fixture and write to its counters, which is why the
        // destructor has to remove them.
        handle_->onStartDragging.AddListener([this](DraggingHandle&) { ++starts_; });
        handle_->onStopDragging.AddListener([this](DraggingHandle&) { ++stops_; });
        button_->onClick.AddListener([this] { ++clicks_; });
        Step();
    }
    glm::vec2 ScreenOf(glm::vec3 world) const { return glm::vec2(engine::Camera::Main()->WorldToScreenPoint(world)); }

    Button* button_ = nullptr;
    TouchButtonController* controller_ = nullptr;
    DraggingHandle* handle_ = nullptr;
    DraggingMover* mover_ = nullptr;
    int starts_ = 0, stops_ = 0, clicks_ = 0;
};

TEST_F(DraggingTest, AFingerThatLiftsBeforeTheSwipeDistanceOnlyClicks) {
    MakeOrthographicCamera();
    MakeDrag({0, 0, 0});
    Down({225, 400});
    Step();
    // 5 right and 3 up is about 5.8 pixels, short of the 10 a swipe needs, so the touch stays a
    // click.
    Move({230, 403});
    Step();
    Up({230, 403});
    Step();
    EXPECT_EQ(starts_, 0);
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(engine::FindObject("Crate")->transform().Position(), glm::vec3(0.0f));
}

TEST_F(DraggingTest, TheObjectKeepsItsOffsetFromTheFingerAndStopsWithTheButton) {
    MakeOrthographicCamera();
    MakeDrag({0, 0, 0});
    // Grabbed 30 pixels left of its centre.
    Down({195, 400});
    Step();
    // 30 pixels straight up passes the minimum distance and starts the drag in this step.
    Move({195, 430});
    Step();
    EXPECT_EQ(starts_, 1);
    EXPECT_TRUE(handle_->IsDragging());
    EXPECT_TRUE(mover_->IsDragging());
    // Finger at touch-down minus the crate's centre on screen: (195, 400) - (225, 400). The 30
    // pixels moved since then are not part of it.
    EXPECT_EQ(mover_->dragOffset, glm::vec2(-30, 0));
    Move({95, 500});
    Step();
    // The crate sits at the finger minus the offset: 95 + 30 = 125 across and 500 up.
    glm::vec2 screen = ScreenOf(engine::FindObject("Crate")->transform().Position());
    EXPECT_NEAR(screen.x, 125, 1e-3f) << "still 30 pixels right of the finger";
    EXPECT_NEAR(screen.y, 500, 1e-3f);
    // Measured from where the finger went down, (195, 400), to (95, 500), not from where the drag
    // started: about 141.4 pixels.
    EXPECT_NEAR(handle_->DraggingDistance(), glm::length(glm::vec2(-100, 100)), 1e-3f);
    EXPECT_EQ(handle_->DraggingMovement(), glm::vec2(-100, 100));
    Up({95, 500});
    Step();
    EXPECT_EQ(stops_, 1);
    EXPECT_FALSE(handle_->IsDragging());
    // The crate must stay where it was left, although the pointer moves on.
    Move({300, 300});
    Step();
    EXPECT_NEAR(ScreenOf(engine::FindObject("Crate")->transform().Position()).x, 125, 1e-3f);
}

TEST_F(DraggingTest, UnderAPerspectiveCameraTheObjectKeepsItsDepth) {
    MakePerspectiveCamera({0, 0, -10});
    MakeDrag({0, 0, 5});
    glm::vec2 start = ScreenOf({0, 0, 5});
    // The touch lands exactly on the crate's projected centre, so the offset is zero and the crate
    // should follow the finger's 60 and -80 pixels exactly.
    Down(start);
    Step();
    Move(start + glm::vec2(60, -80));
    Step();
    glm::vec3 at = engine::FindObject("Crate")->transform().Position();
    EXPECT_NEAR(at.z, 5, 1e-3f);
    glm::vec2 screen = ScreenOf(at);
    EXPECT_NEAR(screen.x, start.x + 60, 1e-2f);
    EXPECT_NEAR(screen.y, start.y - 80, 1e-2f);
}

TEST_F(DraggingTest, ADragHandedToAFingerThatIsDownStartsAtOnce) {
    MakeOrthographicCamera();
    MakeDrag({0, 0, 0});
    Down({100, 100}, 3);
    Step();
    Down({300, 600}, 4);
    Step();
    // The second finger does not take the button over while the first one holds it.
    EXPECT_EQ(controller_->CurrentTouchIndex(), 3);
    EXPECT_EQ(starts_, 0);
    handle_->GiveToTouch(4);
    // Finger 4 has not moved and no frame has passed: the handover alone has to start the drag.
    EXPECT_EQ(starts_, 1) << "already swiping";
    EXPECT_EQ(controller_->CurrentTouchIndex(), 4);

    // Handing over to a missing finger lets go of the current one, which ends the running drag and
    // gives the single stop.
    handle_->GiveToTouch(9);  // no such finger
    EXPECT_FALSE(controller_->IsTouched()) << "only the current touch was cancelled";
    EXPECT_EQ(stops_, 1);
}

TEST_F(DraggingTest, AForcedStartDragsAHeldTouchWithoutTheSwipeDistance) {
    MakeOrthographicCamera();
    MakeDrag({0, 0, 0});
    Down({225, 400});
    Step();
    EXPECT_FALSE(handle_->IsDragging());
    // The finger has not moved at all, so the swipe distance must be set aside for this call and
    // restored after it.
    handle_->ForceDraggingStart();
    EXPECT_TRUE(handle_->IsDragging());
    EXPECT_EQ(controller_->swipe.minDistance, 10) << "put back";
    // A second call during a drag must not start another one, so the count stays at 1.
    handle_->ForceDraggingStart();
    EXPECT_EQ(starts_, 1);
}

}  // namespace
}  // namespace ButtonKit
