/*
 * Checks the components that work around an animator's frame timing: a facade that can clear a
 * trigger after one frame, a component that applies the pose on enabling, and a state hook that
 * switches the animator off. The clips hold x at a constant, so the object's position tells which
 * state's pose has been applied. A set trigger is consumed or cleared during a frame, so the order
 * of setting and stepping matters.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/animation_curve.h"
#include "engine/core/object.h"
#include "support/core_fixture.h"
#include "toolkit/animationkit/enhanced_animator_controller.h"
#include "toolkit/animationkit/force_animator_update_when_enabled.h"
#include "toolkit/animationkit/state_hook_deactivate_animator.h"

namespace AnimationKit {
namespace {

// A clip that holds the object at x = value.
std::shared_ptr<engine::AnimationClip> HoldX(float value) {
    auto clip = engine::AnimationClip::Create("Hold");
    // The empty path targets the animator's own object. The curve has the same value from 0 to 1,
    // so the pose does not depend on the playback time.
    clip->SetCurve("", "localPosition.x", engine::AnimationCurve::Constant(0, 1, value));
    return clip;
}

class AnimatorComponentsTest : public engine::test::CoreTest {};

TEST_F(AnimatorComponentsTest, ATriggerMarkedForResetIsGoneAfterItsFrameWhetherTakenOrNot) {
    auto controller = engine::AnimatorController::Create();
    controller->AddTrigger("go");
    controller->AddTrigger("unused");
    controller->AddBool("open");
    controller->AddFloat("speed");
    controller->AddState("Idle");
    controller->AddState("Moving", HoldX(3));
    // Both conditions must hold, which lets the test set "go" in a frame where the transition
    // cannot be taken.
    controller->State("Idle")->AddTransition("Moving").If("go").If("open");
    engine::Object* o = engine::Object::Create("Door");
    auto* animator = o->AddComponent<engine::Animator>(controller);
    auto* facade = o->AddComponent<EnhancedAnimatorController>();
    facade->animator = animator;

    // The second argument marks the trigger for reset after the frame; "unused" is set without the
    // mark for comparison.
    facade->SetTrigger("go", true);
    facade->SetTrigger("unused", false);
    rt_.Step(0.02f);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle") << "the transition also needs open";
    EXPECT_FALSE(animator->GetTrigger("go")) << "reset after the frame";
    EXPECT_TRUE(animator->GetTrigger("unused")) << "not marked: it waits";
    EXPECT_TRUE(facade->TriggersToReset().empty());

    // With "open" now true, a "go" left over from the last frame would start the transition at
    // once. Staying in Idle shows that it was cleared.
    facade->SetBool("open", true);
    facade->SetFloat("speed", 2.5f);
    rt_.Step(0.02f);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle") << "the go that was not taken is gone";
    EXPECT_EQ(animator->GetFloat("speed"), 2.5f);
    facade->SetTrigger("go", true);
    rt_.Step(0.02f);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Moving") << "set in a frame, taken in the same frame";

    // With no animator the facade must tolerate both the call and the reset after the frame; there
    // is nothing to expect beyond getting through them.
    facade->animator = nullptr;
    facade->SetTrigger("go", true);
    rt_.Step(0.02f);
}

TEST_F(AnimatorComponentsTest, EnablingAppliesTheCurrentPoseAtOnce) {
    auto controller = engine::AnimatorController::Create();
    controller->AddState("Open", HoldX(5));
    engine::Object* o = engine::Object::Create("Panel");
    o->SetActive(false);
    o->AddComponent<engine::Animator>(controller);
    // Its animator field is left unset, so the component has to find the one on the same object
    // when it is enabled.
    auto* force = o->AddComponent<ForceAnimatorUpdateWhenEnabled>();
    o->SetActive(true);
    EXPECT_NE(force->animator.get(), nullptr);
    EXPECT_EQ(o->transform().LocalPosition().x, 5) << "before any frame runs";
}

TEST_F(AnimatorComponentsTest, AStateHookSwitchesTheAnimatorOffOnEnteringItsState) {
    auto controller = engine::AnimatorController::Create();
    controller->AddTrigger("close");
    controller->AddState("Open", HoldX(1));
    controller->AddState("Closed", HoldX(9)).AddBehaviour<StateHook_DeactivateAnimator>();
    controller->State("Open")->AddTransition("Closed").If("close");
    engine::Object* o = engine::Object::Create("Lid");
    auto* animator = o->AddComponent<engine::Animator>(controller);
    rt_.Step(0.02f);
    animator->SetTrigger("close");
    // This frame takes the transition and enters Closed, where the hook disables the animator. The
    // current state can still be read afterwards.
    rt_.Step(0.02f);
    EXPECT_FALSE(animator->Enabled());
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Closed");
}

TEST_F(AnimatorComponentsTest, AForcedUpdateBeforeSwitchingOffAppliesTheStatesPoseOnce) {
    auto controller = engine::AnimatorController::Create();
    // Closed is the sole state, so it is entered in the first frame and the hook fires there. The
    // forced update has to apply x = 9 before the animator goes off, as no later frame will.
    controller->AddState("Closed", HoldX(9)).AddBehaviour<StateHook_DeactivateAnimator>().forceUpdateBeforeDeactivation =
        true;
    engine::Object* o = engine::Object::Create("Lid");
    auto* animator = o->AddComponent<engine::Animator>(controller);
    rt_.Step(0.02f);
    EXPECT_FALSE(animator->Enabled());
    EXPECT_EQ(o->transform().LocalPosition().x, 9);
}

}  // namespace
}  // namespace AnimationKit
