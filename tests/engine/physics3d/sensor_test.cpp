// Fast bodies with continuous collision neither skip thin triggers nor tunnel through thin solids.

#include "physics3d_fixture.h"

namespace engine {
namespace {

class FastSensorTest : public Physics3DTest, public testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        Physics3DTest::SetUp();
        // Without gravity the launch speed stays constant, so the distance covered in each step is
        // known exactly.
        Physics::SetGravity({0, 0, 0});
        Object* sensor = Object::Create("Sensor");
        auto* box = sensor->AddComponent<BoxCollider>();
        box->SetSize({4, 0.02f, 4});
        box->SetTrigger(true);
    }
    Object* Launch(float speed, bool continuous) {
        Object* ball = Ball({0, 5, 0}, 0.2f);
        auto* body = ball->GetComponent<Body>();
        body->SetContinuousCollision(continuous);
        body->SetVelocity({0, -speed, 0});
        return ball;
    }
};

TEST_P(FastSensorTest, RaisesEnterThenExitOnce) {
    // Launched from y = 5, the slowest ball covers 0.1 m a step and reaches y = -1 after 60 steps,
    // just enough for the last check.
    Object* ball = Launch(GetParam(), true);
    auto* log = ball->AddComponent<ContactLog>();
    Step(60);
    std::vector<const ContactLog::Entry*> crossings;
    // Stay entries are left out because their number depends on speed: at 5 m/s the ball overlaps
    // the sensor for several steps, at 300 m/s perhaps for none.
    for (auto& e : log->entries)
        if (e.text != "trigger-stay Sensor") crossings.push_back(&e);
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_EQ(crossings[0]->text, "trigger-enter Sensor");
    EXPECT_EQ(crossings[1]->text, "trigger-exit Sensor");
    // Enter and exit must fall in different steps, even when one step carries the ball right
    // across.
    EXPECT_LT(crossings[0]->step, crossings[1]->step);
    EXPECT_LT(ball->transform().Position().y, -0.5f);  // and it went on through
}

INSTANTIATE_TEST_SUITE_P(Speeds, FastSensorTest, testing::Values(5.0f, 20.0f, 60.0f, 150.0f, 300.0f));

// This uses TEST_F, so GetParam() must not be called here. The centre jumps from y = 5 to y = -1,
// while an overlap needs it within 0.21 of zero.
TEST_F(FastSensorTest, WithoutContinuousCollisionTheSameBallSkipsIt) {
    // 300 m/s moves 6 m a step: no step ends with the ball inside the sensor.
    auto* log = Launch(300, false)->AddComponent<ContactLog>();
    Step(10);
    EXPECT_TRUE(log->entries.empty());
}

TEST_F(Physics3DTest, FastBallDoesNotTunnelThroughThinFloor) {
    Physics::SetGravity({0, 0, 0});
    Floor({10, 0.05f, 10});
    Object* ball = Ball({0, 8, 0}, 0.2f);
    auto* body = ball->GetComponent<Body>();
    body->SetContinuousCollision(true);
    // At 200 m/s the ball moves 4 m a step, against a floor 0.05 thick.
    body->SetVelocity({0, -200, 0});
    auto* log = ball->AddComponent<ContactLog>();
    Step(30);
    EXPECT_GT(ball->transform().Position().y, 0.0f);
    EXPECT_GE(log->Count("collision-enter Floor"), 1);
}

}  // namespace
}  // namespace engine
