// The camera and motion components, stepped by the runtime's own clock: shake presets and their
// decay, the dragon shake's delayed calls, the orbit's drag, pinch and wrap, and the small movers.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics3d/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "helper_library/camera/camera_orbit.h"
#include "helper_library/camera/camera_shake.h"
#include "helper_library/camera/follow_transform.h"
#include "helper_library/camera/pixel_art_camera.h"
#include "helper_library/camera/rotate.h"
#include "helper_library/camera/translate_up.h"
#include "support/core_fixture.h"

namespace helper {
namespace {

using engine::Object;

// Fifty frames a second; the frame counts below translate by this, 30 frames being 0.6 s.
constexpr float kDt = 0.02f;

class CameraMotionTest : public engine::test::CoreTest {
protected:
    // Input and screen size are static and would carry over into the next test. As the base
    // destructor, this also serves the orbit tests.
    ~CameraMotionTest() override {
        engine::Input::Reset();
        engine::Screen::Reset();
    }
    // The camera is moved before the shake is added, so that its place is set whenever the shake
    // reads its rest position. One frame then passes, so tests get a component that has started.
    CameraShake* Shake() {
        Object* camera = Object::Create("Camera");
        camera->transform().SetLocalPosition({0, 1, -10});
        auto* shake = camera->AddComponent<CameraShake>();
        rt_.Step(kDt);
        return shake;
    }
};

TEST_F(CameraMotionTest, BigShakesBlockTheSmallOnesUntilTheyEndAndAFailShakeInterruptsAnything) {
    CameraShake* shake = Shake();
    shake->PlayDragonShakeMedium();
    shake->PlaySmallShake();
    shake->PlayFeverShake();
    shake->PlayPerfectShake();
    EXPECT_EQ(shake->shakePower, 0.7f) << "ignored during a dragon shake";
    EXPECT_EQ(shake->TargetTime(), 4.0f);
    shake->PlayFailShake();
    EXPECT_EQ(shake->shakePower, 0.5f);
    EXPECT_EQ(shake->TargetTime(), 0.5f);
    shake->PlaySmallShake();
    EXPECT_EQ(shake->shakePower, 0.5f) << "a fail shake blocks the small ones";

    rt_.RunFrames(30, kDt);  // 0.6 s: the fail shake has run out
    EXPECT_FALSE(shake->isDoingBigShake);
    shake->PlayPerfectShake();
    EXPECT_EQ(shake->shakePower, 2.0f);
    EXPECT_EQ(shake->TargetTime(), 0.73f);
    // The perfect shake has the greatest power here, 2.0, yet does not count as big, so it blocks
    // nothing.
    EXPECT_FALSE(shake->isDoingBigShake);
}

TEST_F(CameraMotionTest, AShakeStaysWithinItsFallingAmplitudeAndEasesBackToRestWhenItEnds) {
    // A fixed seed makes the random goals the same on every run.
    engine::Random::Seed(5);
    CameraShake* shake = Shake();
    const glm::vec3 rest = shake->originalPos;
    shake->OrderShake(1, 1);
    // OrderShake is given only power and time here; the flag is raised by hand so that its
    // clearing can be watched.
    shake->isDoingBigShake = true;
    float largest = 0, previous = 0;
    while (shake->shakeTime > 0) {
        // Its goal lies within the amplitude of the time left, and it moves part of the way there.
        const float reach = std::sqrt(shake->shakeTime) * shake->shakeTime / shake->TargetTime();
        // The reach is worked out before the step, because the step uses up shakeTime. With half
        // of the one second left it is sqrt(0.5) * 0.5, about 0.35.
        rt_.Step(kDt);
        const float offset = glm::length(shake->transform().LocalPosition() - rest);
        // Moving part of the way from the old offset to a goal within reach cannot end farther out
        // than the larger of the two. The reach alone would be too strict, as the camera may still
        // be outside the shrinking amplitude.
        EXPECT_LE(offset, std::max(previous, reach) + 1e-4f);
        previous = offset;
        largest = std::max(largest, offset);
    }
    EXPECT_GT(largest, 0.05f) << "it did shake";
    EXPECT_TRUE(shake->isDoingBigShake);
    // The frame that uses up the time still leaves the flag set; the next one finds no time left
    // and clears it.
    rt_.Step(kDt);
    EXPECT_FALSE(shake->isDoingBigShake) << "cleared in the frame the shake is over";
    rt_.RunFrames(60, kDt);
    EXPECT_NEAR(glm::length(shake->transform().LocalPosition() - rest), 0, 1e-3f);
}

// Both shakes are delayed calls, the first with no delay, so even that one waits for the next
// frame.
TEST_F(CameraMotionTest, TheDragonShakeIsMediumAtOnceAndBigFromEightTenthsOfASecondOn) {
    CameraShake* shake = Shake();
    shake->PlayDragonShake();
    EXPECT_EQ(shake->TargetTime(), 0.0f) << "not inside the call";
    rt_.Step(kDt);
    EXPECT_EQ(shake->shakePower, 0.7f);
    EXPECT_EQ(shake->TargetTime(), 4.0f);
    // 1 + 38 frames make 0.78 s, just short of 0.8. The two frames after that reach 0.82, one more
    // than needed, so rounding in the summed time cannot decide the result.
    rt_.RunFrames(38, kDt);
    EXPECT_EQ(shake->shakePower, 0.7f);
    rt_.RunFrames(2, kDt);
    EXPECT_EQ(shake->shakePower, 1.0f);
    EXPECT_EQ(shake->TargetTime(), 2.0f);
    EXPECT_TRUE(shake->isDoingBigShake);
}

TEST_F(CameraMotionTest, TheShakeInstanceIsTheLastToRunAPhysicsStep) {
    Object* camera = Object::Create("Camera");
    auto* shake = camera->AddComponent<CameraShake>();
    // Creation alone does not register the shake. This frame is too short for a physics step, so
    // the instance is still null; the next frame brings one.
    rt_.Step(0.01f);  // shorter than a physics step
    EXPECT_EQ(CameraShake::GetInstance(), nullptr);
    rt_.Step(0.02f);
    EXPECT_EQ(CameraShake::GetInstance(), shake);
}

TEST(CameraOrbitAngleTest, YawWrapsToZeroAboveAFullTurnAndUpFromBelowZero) {
    // Above 360 the angle is set to 0 and the excess is dropped, whereas below 0 a full turn is
    // added: -1 becomes 359. Exactly 360 is left alone.
    EXPECT_EQ(CameraOrbit::ClampAngle(359 + 2), 0.0f) << "not 1";
    EXPECT_EQ(CameraOrbit::ClampAngle(1 - 2), 359.0f);
    EXPECT_EQ(CameraOrbit::ClampAngle(360), 360.0f);
    EXPECT_EQ(CameraOrbit::ClampAngle(180), 180.0f);
}

class CameraOrbitTest : public CameraMotionTest {
protected:
    // The members below are initialised before this body runs, so target and orbit already exist
    // here. No frame has passed yet, so the orbit has its target from its first one.
    CameraOrbitTest() {
        engine::Input::SetScreenSize(450, 800);
        targetObject_->transform().SetPosition({1, 0, 2});
        orbit_->target = targetObject_;
    }
    void Touch(int finger, engine::TouchAction action, glm::vec2 at) {
        engine::Input::PushTouch(finger, action, at.x, at.y);
    }
    Object* targetObject_ = Object::Create("Target");
    CameraOrbit* orbit_ = Object::Create("Camera")->AddComponent<CameraOrbit>();
};

TEST_F(CameraOrbitTest, TheFirstFrameGoesForTheTargetAndTheZoomSettlesAtItsMinimum) {
    rt_.Step(kDt);
    EXPECT_EQ(orbit_->camMask, glm::vec3(1, 0, 2));
    EXPECT_EQ(orbit_->Zoom(), 15.0f);
    // The target is not turned, so the yaw is 0 - 45 = -45, which wraps to 315.
    EXPECT_EQ(orbit_->Yaw(), 360.0f - 45.0f) << "the target's yaw less 45, wrapped";
    rt_.Step(kDt);
    // From the second frame on the camera is wanted at the target minus the rotated offset (15,
    // 15, 15): the zoom is applied to all three axes, so the distance is about 26, not 15.
    const glm::quat r = engine::EulerToQuat({orbit_->Pitch(), orbit_->Yaw(), 0});
    EXPECT_NEAR(glm::length(orbit_->camMask - (glm::vec3(1, 0, 2) - r * glm::vec3(15))), 0, 1e-4f);
}

TEST_F(CameraOrbitTest, AOneFingerDragTurnsThePinchZoomsAndNeitherThePinchNorTheFrameAfterTurns) {
    rt_.Step(kDt);
    const float yaw = orbit_->Yaw();
    Touch(0, engine::TouchAction::Down, {100, 100});
    rt_.Step(kDt);
    Touch(0, engine::TouchAction::Move, {110, 100});
    rt_.Step(kDt);
    // 10 pixels give 10.8 degrees. Only the move counts; the frame in which the finger came down
    // added no turn.
    EXPECT_NEAR(orbit_->HorizontalAxis, 10 * 1 * 15 * kDt * 3.6f, 1e-4f);
    EXPECT_NEAR(orbit_->Yaw(), yaw + orbit_->HorizontalAxis, 1e-3f);

    const float turned = orbit_->Yaw();
    const float pitch = orbit_->Pitch();
    Touch(1, engine::TouchAction::Down, {300, 100});
    rt_.Step(kDt);
    // The fingers close from 110..300 to 150..250, so the gap falls from 190 to 100 and the zoom
    // grows by 90 * 0.1 to 24.
    Touch(0, engine::TouchAction::Move, {150, 100});
    Touch(1, engine::TouchAction::Move, {250, 100});
    rt_.Step(kDt);
    EXPECT_EQ(orbit_->Yaw(), turned);
    EXPECT_EQ(orbit_->Pitch(), pitch);
    EXPECT_NEAR(orbit_->Zoom(), 15 + (190 - 100) * 0.1f, 1e-3f) << "fingers closing move the camera away";

    Touch(1, engine::TouchAction::Up, {250, 100});
    rt_.Step(kDt);
    // The remaining finger jumps by 40 and 60 pixels here. Without a new anchor the camera would
    // swing by that whole distance; the next move of 10 pixels turns it as usual.
    Touch(0, engine::TouchAction::Move, {190, 160});
    rt_.Step(kDt);
    EXPECT_EQ(orbit_->Yaw(), turned) << "the first one-finger frame after a pinch re-anchors only";
    Touch(0, engine::TouchAction::Move, {200, 160});
    rt_.Step(kDt);
    EXPECT_GT(orbit_->Yaw(), turned);
}

TEST_F(CameraOrbitTest, AnObstacleOnTheOcclusionLayersPullsTheCameraInFrontOfIt) {
    Object* wall = Object::Create("Wall");
    wall->SetLayer(4);
    wall->transform().SetPosition({0, 0, 5});
    wall->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 1});
    rt_.Step(kDt);
    // Set after the step, since the orbit writes camMask itself in its frame. The ray runs from
    // the second argument, the origin, towards this point and meets the wall at z = 4.5.
    orbit_->camMask = {0, 0, 10};
    // Starts as true, so the first call must clear it and not just leave it alone.
    bool collision = true;
    EXPECT_EQ(orbit_->OccludeRay({7, 3, 7}, {0, 0, 0}, collision), glm::vec3(7, 3, 7));
    EXPECT_FALSE(collision) << "layer 4 is not an occluder yet";

    orbit_->CamOcclusion = 1u << 4;
    const glm::vec3 pulled = orbit_->OccludeRay({7, 3, 7}, {0, 0, 0}, collision);
    EXPECT_TRUE(collision);
    EXPECT_NEAR(pulled.z, 4.5f - 0.5f, 1e-3f) << "half a unit off the wall's near face";
    // Only the position along the way to the wall is taken from the hit; the height stays that of
    // the wanted position.
    EXPECT_EQ(pulled.y, 3.0f);
    EXPECT_EQ(orbit_->rotationSmooth, 10.0f);
}

TEST_F(CameraMotionTest, PixelArtFollowRotateAndTranslateUp) {
    engine::Screen::SetWindowSize(1080, 1920);
    Object* cameraObject = Object::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<PixelArtCamera>();
    Object* leader = Object::Create("Leader");
    auto* follower = Object::Create("Follower")->AddComponent<FollowTransform>();
    follower->_target = leader;
    auto* spinner = Object::Create("Spinner")->AddComponent<Rotate>();
    auto* riser = Object::Create("Riser")->AddComponent<TranslateUp>();
    riser->transform().SetLocalEulerAngles({0, 0, 90});

    leader->transform().SetPosition({3, 4, 5});
    // With scaled time stopped, whatever still moves below runs on real time or by the frame. The
    // spinner's -50 degrees in 0.5 s is 100 a second.
    engine::Time::SetTimeScale(0);
    rt_.Step(0.5f);
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 15.0f);
    EXPECT_EQ(follower->transform().Position(), glm::vec3(3, 4, 5));
    EXPECT_NEAR(spinner->transform().LocalEulerAngles().z, -50, 1e-3f) << "real time, while paused";
    rt_.Step(0.1f);
    // Turned by 90 degrees about z, the riser's up is -x. The frames of 0.5 and 0.1 s move it 0.1
    // each, hence -0.2.
    const glm::vec3 risen = riser->transform().Position();
    EXPECT_NEAR(risen.x, -0.2f, 1e-5f) << "0.1 along its own up, per frame whatever the frame's length";
    EXPECT_NEAR(risen.y, 0, 1e-5f);
    leader->transform().SetPosition({0, 0, 1});
    rt_.Step(0.1f);
    EXPECT_EQ(follower->transform().Position(), glm::vec3(0, 0, 1));
    engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace helper
