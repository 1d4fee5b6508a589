// Body settings read and written at run time, and bodies and colliders joining and leaving each other.

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/physics3d/capsule_collider.h"
#include "physics3d_fixture.h"

namespace engine {
namespace {

using BodyTest = Physics3DTest;

TEST_F(BodyTest, KinematicFlagSwitchesBothWaysManyTimesKeepingAVelocityWrittenOnRelease) {
    Physics::SetGravity({0, 0, 0});
    Object* ball = Ball({0, 0, 0});
    auto* body = ball->GetComponent<Body>();
    float x = 0;
    for (int round = 0; round < 5; ++round) {
        body->SetKinematic(true);
        Step(5);
        // Exact, because a kinematic body that isn't moved must not drift at all, not even from
        // the speed it had in the round before.
        EXPECT_FLOAT_EQ(ball->transform().Position().x, x) << "frozen in round " << round;
        body->SetKinematic(false);
        // Written after the release and before the next step, so switching to dynamic must not
        // wipe it. Ten steps at speed 2 then move the ball 0.4.
        body->SetVelocity({2, 0, 0});
        Step(10);
        x += 2 * 10 * kStep;
        EXPECT_NEAR(ball->transform().Position().x, x, 1e-3f) << "released in round " << round;
        // Takes over the real position, so rounding from this round doesn't fail the exact check
        // in the next one.
        x = ball->transform().Position().x;
    }
}

TEST_F(BodyTest, KinematicBodyFollowsItsTransformAndPushes) {
    Physics::SetGravity({0, 0, 0});
    Object* pusher = Object::Create("Pusher");
    pusher->AddComponent<BoxCollider>();
    pusher->AddComponent<Body>()->SetKinematic(true);
    Object* ball = Ball({1.1f, 0, 0});
    for (int i = 0; i < 20; ++i) {
        // The pusher is moved through its transform only. The ball can pick up speed only if the
        // body turns these moves into a velocity, here 3 units a second, instead of jumping from
        // place to place.
        pusher->transform().Translate({3 * kStep, 0, 0});
        Step();
    }
    EXPECT_NEAR(pusher->GetComponent<Body>()->Position().x, 3 * 20 * kStep, 1e-4f);
    EXPECT_GT(ball->GetComponent<Body>()->Velocity().x, 2.5f);
}

TEST_F(BodyTest, AddingABodyMovesTheCollidersOntoItAndRemovingItLeavesThemStatic) {
    Floor();
    Object* crate = Object::Create("Crate");
    crate->transform().SetPosition({0, 3, 0});
    auto* box = crate->AddComponent<BoxCollider>();
    Object* lid = Object::Create("Lid", crate);
    lid->transform().SetLocalPosition({0, 0.6f, 0});
    auto* lidBox = lid->AddComponent<BoxCollider>();
    lidBox->SetSize({1, 0.2f, 1});
    Step(10);
    // An exact comparison works because nothing simulates a collider without a body.
    EXPECT_EQ(crate->transform().Position().y, 3.0f);  // static so far
    auto* body = crate->AddComponent<Body>();
    // Both colliders were static until now. They must join the new body at once, the lid's too,
    // although it sits on a child object.
    EXPECT_EQ(box->AttachedBody(), body);
    EXPECT_EQ(lidBox->AttachedBody(), body);
    Step(40);
    float y = crate->transform().Position().y;
    EXPECT_LT(y, 3.0f);
    // Only the component goes; the crate and its colliders stay in the world and turn static
    // again. The height after 20 more steps must therefore equal the one read just before.
    DestroyImmediate(body);
    EXPECT_EQ(box->AttachedBody(), nullptr);
    EXPECT_TRUE(box->IsInWorld());
    Step(20);
    EXPECT_EQ(crate->transform().Position().y, y);
}

TEST_F(BodyTest, SizeChangesKeepTheBodyAndItsOtherColliders) {
    Floor();
    Object* ball = Ball({0, 0.5f, 0});
    Object* antenna = Object::Create("Antenna", ball);
    antenna->transform().SetLocalPosition({0, 1, 0});
    auto* capsule = antenna->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.1f);
    capsule->SetHeight(1);
    auto* sphere = ball->GetComponent<SphereCollider>();
    Body* body = ball->GetComponent<Body>();
    Step(20);
    // The shapes are changed on a live body, which must keep its identity and the antenna's
    // capsule.
    sphere->SetRadius(1);
    sphere->SetCenter({0, 0.2f, 0});
    Step(60);
    // The sphere's lowest point is the ball's y + 0.2 - 1, which meets the floor at 0 when y is
    // 0.8.
    EXPECT_NEAR(ball->transform().Position().y, 0.8f, 0.05f);
    EXPECT_EQ(sphere->AttachedBody(), body);
    EXPECT_EQ(capsule->AttachedBody(), body);
    EXPECT_TRUE(body->IsInWorld());
}

TEST_F(BodyTest, TeleportKeepsVelocity) {
    Physics::SetGravity({0, 0, 0});
    Object* ball = Ball({0, 0, 0});
    auto* body = ball->GetComponent<Body>();
    body->SetVelocity({1, 2, 3});
    Step(5);
    body->SetPosition({10, 0, 0});
    // Both the transform and the body report the new place before a step has run.
    EXPECT_EQ(ball->transform().Position(), glm::vec3(10, 0, 0));
    EXPECT_EQ(body->Position(), glm::vec3(10, 0, 0));
    Step(10);
    EXPECT_EQ(body->Velocity(), glm::vec3(1, 2, 3));
    // Ten steps of 0.02 seconds at (1, 2, 3) add (0.2, 0.4, 0.6) to the new position.
    EXPECT_NEAR(glm::length(ball->transform().Position() - glm::vec3(10.2f, 0.4f, 0.6f)), 0, 1e-4f);
}

TEST_F(BodyTest, TransformWriteToADynamicBodyTeleportsItKeepingVelocity) {
    Physics::SetGravity({0, 0, 0});
    Object* ball = Ball({0, 0, 0});
    ball->GetComponent<Body>()->SetVelocity({0, 0, 1});
    Step(5);
    ball->transform().SetPosition({-4, 0, 0});
    Step(5);
    // The write replaces the position reached so far, and the kept speed of 1 adds 0.1 over the
    // five steps after it.
    EXPECT_NEAR(glm::length(ball->transform().Position() - glm::vec3(-4, 0, 0.1f)), 0, 1e-4f);
}

TEST_F(BodyTest, AngularVelocityIsInDegreesPerSecond) {
    Physics::SetGravity({0, 0, 0});
    Object* ball = Ball({0, 0, 0});
    auto* body = ball->GetComponent<Body>();
    // Drag would slow the spin, and the ball would then turn less than 90 degrees in the 50 steps,
    // which make one second.
    body->SetAngularDrag(0);
    body->SetAngularVelocity({0, 90, 0});
    EXPECT_NEAR(body->AngularVelocity().y, 90, 1e-3f);
    Step(50);
    EXPECT_NEAR(ball->transform().EulerAngles().y, 90, 0.5f);
}

TEST_F(BodyTest, DragDividesVelocityEachStep) {
    Physics::SetGravity({0, 0, 0});
    Object* ball = Ball({0, 0, 0});
    auto* body = ball->GetComponent<Body>();
    body->SetDrag(2);
    body->SetVelocity({10, 0, 0});
    Step(50);
    // Each step divides the speed by 1 + 2 * 0.02 = 1.04, so after 50 steps 10 has dropped to
    // about 1.41.
    EXPECT_NEAR(body->Velocity().x, 10 / std::pow(1 + 2 * kStep, 50.0f), 1e-3f);
}

TEST_F(BodyTest, FrozenAxesDoNotMove) {
    Object* ball = Ball({0, 5, 0});
    auto* body = ball->GetComponent<Body>();
    // Gravity is on in this test, so only the frozen y axis keeps the ball up, while x stays free.
    body->FreezePosition({false, true, false});
    body->SetVelocity({1, 0, 0});
    Step(20);
    EXPECT_EQ(ball->transform().Position().y, 5.0f);
    EXPECT_GT(ball->transform().Position().x, 0.3f);
}

TEST_F(BodyTest, BadValuesAreLoggedAndIgnored) {
    Object* ball = Ball({0, 5, 0});
    auto* body = ball->GetComponent<Body>();
    LogCapture capture;
    float nan = std::numeric_limits<float>::quiet_NaN();
    body->SetMass(-1);
    body->SetMass(nan);
    body->SetVelocity({nan, 0, 0});
    body->SetPosition({0, nan, 0});
    body->SetDrag(-3);
    ball->GetComponent<SphereCollider>()->SetRadius(std::numeric_limits<float>::infinity());
    // Each of the six bad calls logs one error and leaves the old value in place, so the mass
    // still reads 1.
    EXPECT_EQ(capture.Count(LogLevel::Error), 6u);
    EXPECT_EQ(body->Mass(), 1.0f);
    Step(10);
    glm::vec3 p = ball->transform().Position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    // The ball still falls, so the rejected values didn't leave the body stuck.
    EXPECT_LT(p.y, 5.0f);
}

TEST_F(BodyTest, ContactNormalPointsFromTheOtherColliderTowardTheReceiver) {
    Physics::SetGravity({0, 0, 0});
    Object* block = Object::Create("Block");
    block->transform().SetPosition({0, 3, 0});
    // The block is 1 high around y 3, so its underside, where the ball hits, is at y 2.5.
    block->AddComponent<BoxCollider>()->SetSize({4, 1, 4});
    auto* blockLog = block->AddComponent<ContactLog>();
    Object* ball = Ball({0, 0, 0});
    auto* ballLog = ball->AddComponent<ContactLog>();
    ball->GetComponent<Body>()->SetVelocity({0, 5, 0});
    Step(40);
    const ContactLog::Entry* blockHit = blockLog->Find("collision-enter Ball");
    const ContactLog::Entry* ballHit = ballLog->Find("collision-enter Block");
    ASSERT_TRUE(blockHit && ballHit);
    ASSERT_FALSE(blockHit->collision.contacts.empty());
    // The ball meets the block's underside: the block's normal points up, away from the ball.
    EXPECT_GT(blockHit->collision.contacts[0].normal.y, 0.99f);
    EXPECT_LT(ballHit->collision.contacts[0].normal.y, -0.99f);
    EXPECT_NEAR(blockHit->collision.contacts[0].point.y, 2.5f, 0.05f);
    EXPECT_EQ(blockHit->collision.contacts[0].thisCollider, block->GetComponent<BoxCollider>());
    // The other's velocity minus the receiver's, from before the step.
    EXPECT_NEAR(blockHit->collision.relativeVelocity.y, 5, 0.01f);
    EXPECT_NEAR(ballHit->collision.relativeVelocity.y, -5, 0.01f);
    EXPECT_EQ(blockHit->collision.body, ball->GetComponent<Body>());
    // The block has a collider but no body, so the ball gets no body to go with this contact.
    EXPECT_EQ(ballHit->collision.body, nullptr);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(BodyTest, ActivatingAChildAddsItsCollidersToTheAncestorsBody) {
    Floor();
    Object* cart = Ball({0, 0.5f, 0}, 0.5f, "Cart");
    Object* rim = Object::Create("Rim", cart);
    rim->transform().SetLocalPosition({0, 1, 0});
    auto* rimBox = rim->AddComponent<BoxCollider>();
    rim->SetActive(false);
    Step(30);
    // An inactive object's collider stays out of the world, so the cart rolls without the rim at
    // first.
    EXPECT_FALSE(rimBox->IsInWorld());
    rim->SetActive(true);
    // Activation alone attaches the collider, without waiting for a step.
    EXPECT_EQ(rimBox->AttachedBody(), cart->GetComponent<Body>());
    // The rim now rides on the cart: a ball dropped on it stops above the cart.
    Object* ball = Ball({0, 4, 0}, 0.3f);
    auto* log = ball->AddComponent<ContactLog>();
    Step(80);
    EXPECT_EQ(log->Count("collision-enter Rim"), 1);
    // The cart's centre at 0.5, the rim 1 above it, half the rim's box 0.5 and the ball's radius
    // 0.3 add up to 2.3.
    EXPECT_NEAR(ball->transform().Position().y, 2.3f, 0.05f);
    rim->SetActive(false);
    Step(2);
    EXPECT_EQ(log->Count("collision-exit Rim"), 1);
    // The contact ends because the rim left the world, not because the two moved apart, and the
    // exit has to say so.
    EXPECT_TRUE(log->Find("collision-exit Rim")->collision.colliderRemoved);
}

}  // namespace
}  // namespace engine
