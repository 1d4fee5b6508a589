// Process-wide gravity, time scale 0, sleeping bodies and bodies that leave and come back.

#include <limits>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "physics3d_fixture.h"

namespace engine {
namespace {

using SettingsTest = Physics3DTest;

TEST_F(SettingsTest, TimeScaleZeroFreezesEverythingAndOneResumes) {
    Floor();
    Object* ball = Ball({0, 3, 0});
    auto* body = ball->GetComponent<Body>();
    body->SetVelocity({1, 0, 0});
    auto* log = ball->AddComponent<ContactLog>();
    Step(10);
    // The state is taken in mid-fall, after 0.2 s, when the ball has dropped only about 0.2 m. The
    // log must therefore still be empty after the pause.
    glm::vec3 position = ball->transform().Position();
    glm::vec3 velocity = body->Velocity();
    Time::SetTimeScale(0);
    Step(50);
    // The comparison is exact on purpose: a paused step may not move the body even slightly.
    EXPECT_EQ(ball->transform().Position(), position);
    EXPECT_EQ(body->Velocity(), velocity);
    EXPECT_TRUE(log->entries.empty());
    Time::SetTimeScale(1);
    Step(60);
    EXPECT_NEAR(ball->transform().Position().y, 0.5f, 0.05f);
    EXPECT_EQ(log->Count("collision-enter Floor"), 1);
}

TEST_F(SettingsTest, GravityChangeWakesASleepingBody) {
    Floor();
    Object* box = Object::Create("Box");
    box->transform().SetPosition({0, 0.5f, 0});
    box->AddComponent<BoxCollider>();
    auto* body = box->AddComponent<Body>();
    // The loop is bounded, so a body that never falls asleep fails the assertion below and does
    // not hang the test.
    for (int i = 0; i < 500 && !body->IsSleeping(); ++i) Step();
    ASSERT_TRUE(body->IsSleeping());
    Physics::SetGravity({0, 9.81f, 0});
    Step(25);
    EXPECT_FALSE(body->IsSleeping());
    // Half a second of upward gravity lifts the box by about 1.2 m from y = 0.5, well past 1.
    EXPECT_GT(box->transform().Position().y, 1.0f);
}

TEST_F(SettingsTest, GravityIsKeptAcrossSceneLoads) {
    // The scene list is shared by the whole process, so it is cleared before and after the test.
    SceneList::Clear();
    SceneList::Add("First", [] { Object::Create("Marker"); });
    SceneList::Add("Second", [] {
        Object* ball = Object::Create("Ball");
        ball->transform().SetPosition({0, 10, 0});
        ball->AddComponent<SphereCollider>();
        ball->AddComponent<Body>();
    });
    ASSERT_TRUE(rt.Start("First"));
    // Gravity is set after the first scene has started, so that the load of the second one is what
    // could lose it.
    Physics::SetGravity({0, 2, 0});
    SceneManager::LoadScene("Second");
    Step();
    Object* ball = FindObject("Ball");
    ASSERT_NE(ball, nullptr);
    // With gravity 2 upward the ball rises about 0.25 m in 25 steps; under the default it would
    // fall below 10.
    Step(25);
    EXPECT_GT(ball->transform().Position().y, 10.0f);
    SceneList::Clear();
}

TEST_F(SettingsTest, BadGravityIsRefusedAndKept) {
    LogCapture capture;
    // One NaN component is enough to refuse the whole vector, and the previous gravity stays in
    // force.
    Physics::SetGravity({0, std::numeric_limits<float>::quiet_NaN(), 0});
    EXPECT_EQ(Physics::Gravity(), glm::vec3(0, -9.81f, 0));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "gravity"));
}

TEST_F(SettingsTest, ReactivatedBodyComesBackAtRestUnderTheCurrentGravity) {
    Object* ball = Ball({0, 10, 0});
    auto* body = ball->GetComponent<Body>();
    body->SetVelocity({0, -20, 0});
    Step(5);
    ball->SetActive(false);
    EXPECT_FALSE(body->IsInWorld());
    Physics::SetGravity({0, 5, 0});
    Step(5);
    ball->SetActive(true);
    // The downward speed from before the deactivation is dropped, so the body starts again from
    // rest.
    EXPECT_EQ(body->Velocity(), glm::vec3(0));
    float y = ball->transform().Position().y;
    Step(20);
    EXPECT_GT(ball->transform().Position().y, y);
    // Starting from zero, 20 steps of 0.02 s at 5 m/s² give 2 m/s, which also shows that the
    // gravity set while the body was out is used.
    EXPECT_NEAR(body->Velocity().y, 5 * 20 * kStep, 0.01f);
}

TEST_F(SettingsTest, VelocityWrittenWhileOutIsKeptOnReturn) {
    Physics::SetGravity({0, 0, 0});
    Object* ball = Ball({0, 10, 0});
    auto* body = ball->GetComponent<Body>();
    ball->SetActive(false);
    // Unlike a velocity held before leaving, one written while the body is out survives the
    // return: 2 m/s for 50 steps is 2 m.
    body->SetVelocity({2, 0, 0});
    ball->SetActive(true);
    Step(50);
    EXPECT_NEAR(ball->transform().Position().x, 2.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
