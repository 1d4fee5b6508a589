// Hinges: pins, limits, motors, connected bodies, switching off and on, tweened objects.

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "physics2d_fixture.h"

namespace engine::test {
namespace {

class HingeJoint2DTest : public Physics2DTest {
protected:
    // A bob 2 to the right of its pin at the origin, hinged to the world.
    HingeJoint2D* Pendulum(Object*& bob) {
        bob = Ball("Bob", {2, 0}, 0.2f);
        auto* hinge = bob->AddComponent<HingeJoint2D>();
        // The anchor is in the bob's own space, so 2 to the left of a bob at (2, 0) puts the pin
        // at the world origin.
        hinge->SetAnchor({-2, 0});
        return hinge;
    }
};

TEST_F(HingeJoint2DTest, APinnedPendulumKeepsItsLength) {
    Object* bob;
    HingeJoint2D* hinge = Pendulum(bob);
    // No step has run yet: the hinge is armed as soon as it is added to an object with a body, and
    // moving the anchor moves the pin at once.
    EXPECT_TRUE(hinge->IsArmed());
    EXPECT_EQ(hinge->ConnectedAnchorWorldPosition(), glm::vec2(0));
    float lowest = 0;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        glm::vec2 p = XY(bob->transform().Position());
        // Checked in every step, so that a joint which stretches in mid-swing and recovers later
        // still fails.
        ASSERT_NEAR(glm::length(p), 2, 0.02f) << "step " << i;
        lowest = std::min(lowest, p.y);
    }
    EXPECT_LT(lowest, -1.9f) << "it swung through the bottom";
    EXPECT_NE(hinge->JointAngle(), 0);
}

TEST_F(HingeJoint2DTest, LimitsHoldTheSwing) {
    // A bar hinged at its left end, like a flipper.
    Object* bar = Box("Bar", {2, 0}, {4, 0.2f});
    bar->AddComponent<Body2D>();
    auto* hinge = bar->AddComponent<HingeJoint2D>();
    // The bar is 4 long and centred at x 2, so its left end, and with it the pin, is at the
    // origin.
    hinge->SetAnchor({-2, 0});
    hinge->SetLimits({-30, 10});
    hinge->SetUseLimits(true);
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        // The solver may overshoot a limit for a moment, so 3 degrees of slack are allowed while
        // the bar swings. Once at rest it has to be within 1 degree.
        ASSERT_GE(hinge->JointAngle(), -33) << "step " << i;
        ASSERT_LE(hinge->JointAngle(), 13) << "step " << i;
    }
    EXPECT_NEAR(hinge->JointAngle(), -30, 1) << "it rests on the lower limit";
    EXPECT_NEAR(bar->transform().EulerAngles().z, -30, 1);
    // Limits given in the wrong order are swapped with a warning, so the minimum reads -20.
    hinge->SetLimits({20, -20});
    EXPECT_EQ(hinge->Limits().min, -20);
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "swapped"));
}

TEST_F(HingeJoint2DTest, AMotorTurnsAWheelAtItsSpeed) {
    // Without gravity the motor is the only thing that acts on the wheel.
    Physics2D::SetGravity({0, 0});
    Object* wheel = Ball("Wheel", {0, 0}, 1);
    auto* hinge = wheel->AddComponent<HingeJoint2D>();
    hinge->SetMotor({90, 1000});
    hinge->SetUseMotor(true);
    Steps(20);
    EXPECT_NEAR(hinge->JointSpeed(), 90, 0.5f);
    EXPECT_NEAR(wheel->GetComponent<Body2D>()->AngularVelocity(), 90, 0.5f);
    // The anchor was left at its default, the wheel's centre, so the wheel has to spin in place.
    EXPECT_NEAR(glm::length(XY(wheel->transform().Position())), 0, 1e-3f);
}

TEST_F(HingeJoint2DTest, AConnectedBodyCarriesTheJoint) {
    Object* cart = Box("Cart", {0, 0}, {2, 0.5f});
    auto* cartBody = cart->AddComponent<Body2D>();
    cartBody->SetGravityScale(0);
    Object* arm;
    HingeJoint2D* hinge = Pendulum(arm);
    // The hinge is already armed to the world here, so this has to move the joint over to the
    // cart.
    hinge->SetConnectedBody(cartBody);
    cartBody->SetVelocity({3, 0});
    Steps(30);
    EXPECT_TRUE(hinge->IsArmed());
    EXPECT_LT(glm::distance(hinge->AnchorWorldPosition(), hinge->ConnectedAnchorWorldPosition()), 0.02f);
    // A pin still fixed to the world would have stayed at x 0.
    EXPECT_GT(hinge->ConnectedAnchorWorldPosition().x, 1) << "the pin rides on the cart";
}

TEST_F(HingeJoint2DTest, SwitchedOffItLetsGoAndBackOnItHoldsAgain) {
    Object* bob;
    HingeJoint2D* hinge = Pendulum(bob);
    hinge->SetEnabled(false);
    EXPECT_FALSE(hinge->IsArmed());
    Steps(10);
    // A bob still held by the pin would have swung towards it and lost some x; a free one changes
    // only its y.
    EXPECT_NEAR(bob->transform().Position().x, 2, 1e-4f) << "falls straight";
    hinge->SetEnabled(true);
    EXPECT_TRUE(hinge->IsArmed());
    // Read after switching on again, so the test doesn't depend on where the hinge puts its pin,
    // only on the bob staying 2 away from it.
    glm::vec2 pin = hinge->ConnectedAnchorWorldPosition();
    Steps(50);
    EXPECT_NEAR(glm::distance(XY(bob->transform().Position()), pin), 2, 0.03f);
}

TEST_F(HingeJoint2DTest, ATweenedObjectTakesItsWorldPinAlong) {
    Object* bob;
    HingeJoint2D* hinge = Pendulum(bob);
    Steps(5);
    for (int i = 1; i <= 10; ++i) {  // as a tween would: a transform write every frame
        bob->transform().SetPosition(bob->transform().Position() + glm::vec3(0.5f, 0, 0));
        Steps(1);
    }
    // Ten writes of 0.5 carry the bob 5 along x, and the pin must come with it from x 0 to 5, or
    // the joint would pull the bob back against the tween.
    EXPECT_NEAR(hinge->ConnectedAnchorWorldPosition().x, 5, 0.05f);
    EXPECT_LT(glm::distance(hinge->AnchorWorldPosition(), hinge->ConnectedAnchorWorldPosition()), 0.02f);
    // Teleporting the body takes the pin along as well.
    bob->GetComponent<Body2D>()->SetPosition({20, 0});
    // The pin is at most 2 from the bob at x 20, so it can't be below 18. It is read without a
    // step, so the teleport itself must move it.
    EXPECT_GT(hinge->ConnectedAnchorWorldPosition().x, 17);
    EXPECT_LT(glm::distance(hinge->AnchorWorldPosition(), hinge->ConnectedAnchorWorldPosition()), 1e-3f);
}

TEST_F(HingeJoint2DTest, AConnectedBodyLeavingStopsItAndComingBackRearmsIt) {
    Object* post = Box("Post", {0, 0}, {0.2f, 0.2f});
    auto* postBody = post->AddComponent<Body2D>();
    // Kinematic, so neither gravity nor the bob's pull moves the post.
    postBody->SetType(BodyType2D::Kinematic);
    Object* bob;
    HingeJoint2D* hinge = Pendulum(bob);
    hinge->SetConnectedBody(postBody);
    ASSERT_TRUE(hinge->IsArmed());
    post->SetActive(false);
    EXPECT_FALSE(hinge->IsArmed());
    Steps(5);
    post->SetActive(true);
    // Disarming shows at once, but arming again is expected only after a step.
    Steps(1);
    EXPECT_TRUE(hinge->IsArmed());
    DestroyImmediate(post);
    Steps(3);
    // The hinge must not fall back to a pin in the world when its connected body is gone.
    EXPECT_FALSE(hinge->IsArmed()) << "a destroyed connected body leaves it idle";
}

TEST_F(HingeJoint2DTest, WithoutABodyItWarnsOnceAndWaits) {
    Object* o = Object::Create("Loose");
    auto* hinge = o->AddComponent<HingeJoint2D>();
    Steps(3);
    EXPECT_FALSE(hinge->IsArmed());
    // Three steps without a body give one warning, not one per step.
    EXPECT_EQ(capture_.Count(LogLevel::Warning), 1u);
    o->AddComponent<Body2D>();
    // The hinge isn't told to try again; it finds the new body by itself within a step.
    Steps(1);
    EXPECT_TRUE(hinge->IsArmed());
}

}  // namespace
}  // namespace engine::test
