// The falls from shape to shape on the scene: 12 below the goal, the next shape 12 under the ball,
// landing 0.5 above its origin, the speed cap of 40 while falling, and the ball lost 20 below.

#include "games/ballvornel/stage/stage.h"
#include "ballvornel_fixture.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics3d/body.h"
#include "engine/platform/haptics.h"
#include "games/ballvornel/ball/player_control.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/input/input_manager.h"
#include "games/ballvornel/play/game_content.h"
#include "games/ballvornel/play/game_logic_separated.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel::test {
namespace {

using Transition = Stage::State;

class StageTest : public BallVornelTest {
protected:
    // These tests judge the stage that the game itself starts, so there is none to build or
    // destroy here.
    StageTest() { StartPlay(); }
    engine::Body& Ball() const { return *Content().playerControl->object().GetComponent<engine::Body>(); }
    // Gives up quietly after the limit, which is why the tests assert the state before relying on
    // it.
    void StepUntil(Transition state, int limit = 200) {
        for (int i = 0; i < limit && CurrentStage()->TransitionState() != state; ++i) Step();
    }
};

TEST_F(StageTest, TheNextShapeIsPlacedTwelveUnderTheFallingBall) {
    // The goal is read before the drop, because by FallToShape CurrentShape() already answers with
    // the next shape.
    glm::vec3 goal = CurrentStage()->CurrentShape()->GetGoalPosition();
    DropIntoGoal();
    StepUntil(Transition::FallFromShape);
    ASSERT_EQ(CurrentStage()->TransitionState(), Transition::FallFromShape);
    // The swipe value is back at zero once the fall begins, so the tilt held on the old shape is
    // not carried into the fall.
    EXPECT_EQ(Content().inputManager->LastValue(), glm::vec3(0));
    StepUntil(Transition::FallToShape);
    ASSERT_EQ(CurrentStage()->TransitionState(), Transition::FallToShape);
    glm::vec3 ball = BallPosition();
    // The switch waits until the ball is at least 12 below the goal. With a goal at height 0 and
    // the ball noticed at -12.1, the next shape's origin would belong near -24.1.
    EXPECT_LE(ball.y, goal.y - 12);
    StageShape* next = CurrentStage()->CurrentShape();
    EXPECT_EQ(CurrentStage()->GetCurrentIndex(), 1);
    EXPECT_TRUE(next->object().ActiveSelf());
    EXPECT_FALSE(CurrentStage()->GetShapes()[0]->object().ActiveSelf());
    glm::vec3 origin = next->transform().Position();
    // Placed within the step that noticed the drop: at most one step of travel apart.
    EXPECT_NEAR(origin.x, ball.x, 0.01f);
    EXPECT_NEAR(origin.z, ball.z, 0.01f);
    EXPECT_NEAR(origin.y, ball.y - 12, 0.5f);
    // Sideways speed is nearly gone by now, so the ball drops straight towards the shape placed
    // under it.
    EXPECT_NEAR(Ball().Velocity().x, 0, 0.5f);
    EXPECT_NEAR(Ball().Velocity().z, 0, 0.5f);
    EXPECT_FALSE(CurrentStage()->IsDead()) << "a falling ball is never lost";
}

TEST_F(StageTest, TheFallIsCappedAtFortyAndTheLandingIsBooked) {
    DropIntoGoal();
    StepUntil(Transition::FallToShape);
    // 60 is well over the cap, and a single step has to bring it down. The half unit above 40
    // leaves room for what one step may add.
    Ball().SetVelocity({0, -60, 0});
    Step();
    EXPECT_LE(glm::length(Ball().Velocity()), 40.5f);
    // Pulses from the drop into the goal are cleared, so a medium one found later belongs to the
    // rest of the fall or the landing.
    engine::Haptics::ClearRecorded();
    StepUntil(Transition::Idle);
    ASSERT_EQ(CurrentStage()->TransitionState(), Transition::Idle);
    EXPECT_LE(BallPosition().y, CurrentStage()->CurrentShape()->transform().Position().y + 0.5f);
    // One completed fall is worth one point, already booked when the stage is idle again.
    EXPECT_EQ(UserDataUtil::GetScore(), 1);
    bool landed = false;
    for (const auto& pulse : engine::Haptics::Recorded()) landed |= pulse.kind == engine::HapticKind::Medium;
    EXPECT_TRUE(landed);
}

TEST_F(StageTest, OnAShapeTheSpeedIsLeftAlone) {
    // The stage is idle here, so the falling cap must not apply. A capped ball would end near 40;
    // the check demands more than 41.
    Ball().SetVelocity({60, 0, 0});
    Step();
    EXPECT_GT(glm::length(Ball().Velocity()), 41.0f);
}

TEST_F(StageTest, TheBallIsLostTwentyBelowTheLowerOfOriginAndGoal) {
    StageShape* shape = CurrentStage()->CurrentShape();
    float lowest = std::min(shape->transform().Position().y, shape->GetGoalPosition().y);
    // A kinematic body is not moved by gravity, and no step runs below, so IsDead() answers for
    // exactly the height just set.
    Ball().SetKinematic(true);
    Content().playerControl->transform().SetPosition({8, lowest - 19.9f, 0});
    EXPECT_FALSE(CurrentStage()->IsDead());
    // The limit itself counts as lost: 19.9 below is still alive, 20.0 below is not.
    Content().playerControl->transform().SetPosition({8, lowest - 20.0f, 0});
    EXPECT_TRUE(CurrentStage()->IsDead());
}

TEST_F(StageTest, TheLastShapeIsTheGoalWithItsFloorAndFlag) {
    std::vector<StageShape*> shapes = CurrentStage()->GetShapes();
    for (size_t i = 0; i < shapes.size(); ++i) {
        bool last = i + 1 == shapes.size();
        EXPECT_EQ(shapes[i]->IsGoalShape(), last);
        // The result of Find is used unchecked, so each shape must carry container/GoalBottom,
        // even where it is switched off.
        EXPECT_EQ(shapes[i]->object().transform().Find("container/GoalBottom")->object().ActiveSelf(), last);
        EXPECT_EQ(shapes[i]->GoalFlag() != nullptr, last);
    }
}

TEST_F(StageTest, TheLevelLineTurnsTheContainerAndTheFlagKeepsItsHeading) {
    // Level 1 turns its last shape by 270 degrees.
    StageShape* goal = CurrentStage()->GetShapes().back();
    float yaw = goal->Container()->transform().LocalEulerAngles().y;
    // The same heading can be read as 270 or as -90. Wrapping the difference turns both 0 and -360
    // into 0, so either reading passes.
    EXPECT_NEAR(engine::WrapAngle(yaw - 270), 0, 0.01f);
    // The flag reads zero although its container is turned by 270 degrees, so the flag's own turn
    // has to cancel the container's.
    EXPECT_NEAR(engine::WrapAngle(goal->GoalFlag()->transform().EulerAngles().y), 0, 0.01f);
}

}  // namespace
}  // namespace ballvornel::test
