// Drag steering: the head's target follows the finger's sideways centimetres from where the touch
// began, the same on every screen density, held inside the column at the sides; the desktop mouse
// steers the same way once another game has switched multi-touch off.

#include <gtest/gtest.h>

#include <cmath>

#include "coilrun_fixture.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "games/coilrun/snake/ball.h"
#include "games/coilrun/snake/ball_snake.h"
#include "games/coilrun/steering/ball_movement_controller.h"
#include "games/coilrun/steering/ball_movement_manager.h"
#include "games/coilrun/steering/game_stick.h"

namespace coilrun::test {
namespace {

struct DensityCase {
    const char* label;
    float reported;
    float pixelsPerCentimetre;
};

class Steering : public CoilrunTest, public ::testing::WithParamInterface<DensityCase> {};

// A short drag, which the head follows without reaching its sideways speed limit (past it, the drag
// origin takes up the lag).
TEST_P(Steering, ATenthOfACentimetreOfDragMovesTheHeadHalfAUnitWhateverTheDensity) {
    engine::Screen::SetDpi(GetParam().reported);
    StartPlay();
    const glm::vec2 start{225, 240};
    Down(start);
    RunSeconds(0.5f);
    EXPECT_NEAR(HeadAt().x, 0, 1e-3f) << "a touch held still keeps the head's x";
    Move(start + glm::vec2(0.1f * GetParam().pixelsPerCentimetre, 0));
    EXPECT_NEAR(GameStick::Instance()->Horizontal(), 0.1f, 1e-3f);
    RunSeconds(1.5f);
    EXPECT_NEAR(HeadAt().x, 0.5f, 0.01f);
    Up(start);
}

INSTANTIATE_TEST_SUITE_P(Densities, Steering,
                         ::testing::Values(DensityCase{"none_reported", 0, 326 / 2.54f},
                                           DensityCase{"reported_163", 163, 163 / 2.54f},
                                           DensityCase{"negative_read_as_none", -40, 326 / 2.54f}),
                         [](const ::testing::TestParamInfo<DensityCase>& info) {
                             return std::string(info.param.label);
                         });

// The finger slides at 2 pixels a frame, which the head follows within its speed limit.
TEST_F(CoilrunTest, DraggingPastTheSideHoldsTheHeadThereAndReversingMovesItBackAtOnce) {
    StartPlay();
    const float limit = BallMovementManager::Instance()->HorizontalAmplitudeMax();
    glm::vec2 finger{225, 240};
    Down(finger);
    for (int i = 0; i < 110; ++i) Move(finger += glm::vec2(2, 0));  // 1.7 cm: far past the right side
    RunSeconds(0.5f);
    EXPECT_NEAR(HeadAt().x, limit, 1e-3f);
    const float held = HeadAt().x;
    for (int i = 0; i < 8; ++i) Move(finger -= glm::vec2(2, 0));
    EXPECT_LT(HeadAt().x, held - 0.05f) << "no dead travel back from the side (the 0.9 cm past it)";
    while (finger.x > 225 + 220 - 128.3f) Move(finger -= glm::vec2(2, 0));
    RunSeconds(1);
    EXPECT_NEAR(HeadAt().x, limit - 5, 0.1f) << "a centimetre back from the side is five units in";
    Up(finger);
}

TEST_F(CoilrunTest, MovingSidewaysAtFiveUnitsASecondSlowsTheClimbToThreeQuarters) {
    BallMovementManager::Instance()->maxSpeedRectification = false;  // the head keeps its top sideways speed
    StartPlay();
    RunSeconds(1);
    const glm::vec2 start{225, 240};
    Down(start);
    Move(start + glm::vec2(260, 0));
    RunSeconds(0.6f);
    const Ball_MovementController& head = *Snake().MainBall()->movementController;
    ASSERT_NEAR(head.Rigidbody()->Velocity().x, 5, 1e-3f) << "still on its way to the side";
    EXPECT_NEAR(head.VerticalVelocity(), 0.75f * 5, 0.05f);
    Up(start);
}

TEST_F(CoilrunTest, ANewTouchStopsTheHeadWhichThenClimbsAgain) {
    StartPlay();
    RunSeconds(1);
    const float y = HeadAt().y;
    Down({100, 200});
    EXPECT_NEAR(Snake().MainBall()->transform().Position().y - y, 0, 0.2f) << "stopped on the touch";
    RunSeconds(1);
    EXPECT_GT(HeadAt().y, y + 3) << "climbing again";
    Up({100, 200});
}

TEST_F(CoilrunTest, TheMouseSteersOnceMultiTouchIsOff) {
    engine::Input::SetMultiTouchEnabled(false);
    StartPlay();
    engine::Input::PushMouseMove(225, 240);
    engine::Input::PushMouseButton(0, true);
    Step();
    engine::Input::PushMouseMove(225 - 12.83f, 240);
    RunSeconds(1.5f);
    EXPECT_NEAR(HeadAt().x, -0.5f, 0.01f);
    engine::Input::PushMouseButton(0, false);
    Step();
}

}  // namespace
}  // namespace coilrun::test
