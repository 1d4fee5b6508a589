/*
 * Drives the activation controllers through show and hide requests and checks when each one counts
 * as finished. A request changes the state first; the end comes later, from a manual notification
 * on a Panel, from the last child of a hub, from an animator state hook, or from playback reaching
 * its limit. Objects are built inactive, given their fields and then activated, because activation
 * issues the first request from those fields. The log heard_ is shared by the fixture's helpers,
 * so tests clear it after setup. Time advances in frames of 1/64 s.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "activation_fixture.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "toolkit/activationkit/activation_controller_animator.h"
#include "toolkit/activationkit/activation_controller_animator_deactivate_animation_end.h"
#include "toolkit/activationkit/activation_controller_animator_play_and_reverse.h"
#include "toolkit/activationkit/activation_controller_animator_slave.h"
#include "toolkit/activationkit/activation_controller_hub.h"
#include "toolkit/activationkit/deactivate_animator_at_state_entry.h"

namespace ActivationKit {
namespace {

using ::testing::ElementsAre;
using test::Panel;

class ControllersTest : public test::ActivationTest {
protected:
    // Shown at creation, with its animator beside it.
    ActivationController_Animator* MakePopup(bool controlAnimator);
};

TEST_F(ControllersTest, TheFirstRequestAlwaysRunsAndLaterOnesOnlyChangeTheState) {
    Panel* shown = MakePanel("Shown", true);
    Panel* hidden = MakePanel("Hidden", false);
    // Hidden logs an entry although it was created with active false: the first request is carried
    // out even when it matches the starting state.
    EXPECT_THAT(heard_, ElementsAre("Shown shown", "Hidden hidden"));
    EXPECT_TRUE(shown->ActivationInProgress()) << "until the variant reports the end";
    heard_.clear();
    // Both requests repeat the current state, so neither reaches OnActiveChange and the log stays
    // empty.
    shown->SetActive(true);
    hidden->SetActive(false);
    EXPECT_TRUE(heard_.empty());
    int changes = 0;
    hidden->onActiveChange.AddListener([&](ActivationControllerBase& c) {
        EXPECT_EQ(&c, hidden);
        ++changes;
    });
    hidden->SetActive(true);
    EXPECT_EQ(changes, 1);
    shown->NotifyRuntimeActivationEnd();
    EXPECT_FALSE(shown->ActivationInProgress());
}

TEST_F(ControllersTest, DelaysRunOnGameTimeAndEachRequestCancelsOnlyItsOwnKind) {
    // Created hidden after 1 s: that first hide is pending when a show comes.
    Panel* panel = Make<Panel>("Panel", [this](Panel& p) {
        // The setup runs before the object is activated, so the creation-time hide already sees
        // the delay of 1 s.
        p.deactiveDelay = 1;
        p.activeDelay = 0;
    });
    panel->SetActive(true);
    EXPECT_TRUE(panel->Active()) << "the show applies at once";
    // Seconds rounds to whole frames: 0.9 s is 58 frames and the later 0.2 s is 13. The hide is
    // still pending after 58 and due by 71, since 1 s is 64 frames.
    Seconds(0.9f);
    EXPECT_TRUE(panel->Active());
    Seconds(0.2f);
    EXPECT_FALSE(panel->Active()) << "the earlier hide still applies";

    // A second show while a delayed one is pending starts the delay again.
    panel->activeDelay = 1;
    panel->SetActive(true);
    Seconds(0.5f);
    // The first show would be due 64 frames after it was made. This one comes after 32 and
    // restarts the count, so 48 frames later (80 after the first) the panel is still hidden, and
    // another 32 bring it to 80 after the second, past the delay.
    panel->SetActive(true);
    Seconds(0.75f);
    EXPECT_FALSE(panel->Active());
    Seconds(0.5f);
    EXPECT_TRUE(panel->Active());
}

TEST_F(ControllersTest, AHubFinishesHidingAfterItsLastChild) {
    Panel* a = MakePanel("A", true);
    Panel* b = MakePanel("B", true);
    Panel* c = MakePanel("C", true);
    auto* hub = Make<ActivationControllerHub>("Hub", [&](ActivationControllerHub& h) {
        h.active = true;
        // The null entry must be skipped: it is neither forwarded to nor counted, so the hub later
        // waits for three children, not four.
        h.controllers = {a, nullptr, b, c};
    });
    heard_.clear();
    int ends = 0;
    hub->onDeactivationEnd.AddListener([&](ActivationControllerBase&) { ++ends; });
    hub->SetActive(false);
    EXPECT_THAT(heard_, ElementsAre("A hidden", "B hidden", "C hidden"));
    // The count is of children whose hiding has not ended yet. It starts at 3, and the hub reports
    // its own end when the last of them has reported.
    EXPECT_EQ(hub->ActivatedChildrenCount(), 3);
    a->NotifyRuntimeDeactivationEnd();
    b->NotifyRuntimeDeactivationEnd();
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(hub->object().ActiveSelf());
    c->NotifyRuntimeDeactivationEnd();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(hub->object().ActiveSelf()) << "it switches its own object off";

    // The hub's object was switched off by the finished hide, so the show has to bring that object
    // back as well as pass the request to the children.
    hub->SetActive(true);
    EXPECT_TRUE(hub->object().ActiveSelf());
    EXPECT_TRUE(a->Active() && b->Active() && c->Active());
}

TEST_F(ControllersTest, NestedHubsChainAndAHubWithoutChildrenNeverFinishes) {
    Panel* leaf = MakePanel("Leaf", true);
    auto* inner = Make<ActivationControllerHub>("Inner", [&](ActivationControllerHub& h) {
        h.active = true;
        h.controllers = {leaf};
    });
    auto* outer = Make<ActivationControllerHub>("Outer", [&](ActivationControllerHub& h) {
        h.active = true;
        h.controllers = {inner};
        h.controlObjectActivation = false;
    });
    // The request travels down from outer through inner to leaf, and the single report from leaf
    // travels back up: inner ends and switches its object off, which in turn takes outer's count
    // to 0.
    outer->SetActive(false);
    leaf->NotifyRuntimeDeactivationEnd();
    EXPECT_FALSE(inner->object().ActiveSelf());
    // Outer has ended too, but with controlObjectActivation false it leaves its object on.
    EXPECT_TRUE(outer->object().ActiveSelf());
    EXPECT_EQ(outer->ActivatedChildrenCount(), 0);

    auto* empty = Make<ActivationControllerHub>("Empty", [](ActivationControllerHub& h) {
        h.active = true;
        h.controllers = {nullptr};
    });
    bool ended = false;
    empty->onDeactivationEnd.AddListener([&](ActivationControllerBase&) { ended = true; });
    // The end is triggered by a child's report. With a lone null entry no report can come, so the
    // hub stays on however long it waits.
    empty->SetActive(false);
    Seconds(1);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(empty->object().ActiveSelf());
}

// Shown, then "deactive" leads to the leave state, whose hook reports the end of the hiding.
std::shared_ptr<engine::AnimatorController> EnterAndLeave() {
    auto c = engine::AnimatorController::Create();
    c->AddTrigger("deactive");
    // Added first, so the animator starts in this state without any trigger.
    c->AddState("Shown");
    c->AddState("Leave").AddBehaviour<ActivationController_Animator_DeactivateAnimationEnd>();
    c->State("Shown")->AddTransition("Leave").If("deactive");
    return c;
}

ActivationController_Animator* ControllersTest::MakePopup(bool controlAnimator) {
    engine::Object* o = engine::Object::Create("Popup");
    // Kept inactive until the fields are written; otherwise the first request would run without
    // the animator and with default flags.
    o->SetActive(false);
    auto* animator = o->AddComponent<engine::Animator>(EnterAndLeave());
    auto* popup = o->AddComponent<ActivationController_Animator>();
    popup->animator = animator;
    popup->active = true;
    popup->controlAnimatorActivation = controlAnimator;
    o->SetActive(true);
    return popup;
}

TEST_F(ControllersTest, TheAnimatorVariantHidesThroughItsLeaveTrigger) {
    auto* popup = MakePopup(true);
    engine::Animator* animator = popup->animator.get();
    engine::Object* o = &popup->object();
    Step();
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Shown");
    bool ended = false;
    popup->onDeactivationEnd.AddListener([&](ActivationControllerBase&) { ended = true; });
    // The hide sets the "deactive" trigger. The next frame takes the transition to Leave, whose
    // hook reports the end, and that switches off both object and animator.
    popup->SetActive(false);
    EXPECT_TRUE(o->ActiveSelf()) << "the leave animation runs first";
    Step();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_FALSE(animator->Enabled());

    popup->SetActive(true);
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_TRUE(animator->Enabled());
    Step();
    // The controller has no transition from Leave back to Shown, so showing again must have put
    // the state machine back at its start.
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Shown");
}

TEST_F(ControllersTest, AnAnimatorVariantHiddenWhileItsAnimatorIsOffNeverFinishes) {
    auto* popup = MakePopup(false);
    engine::Animator* animator = popup->animator.get();
    engine::Object* o = &popup->object();
    // MakePopup(false) leaves the animator out of the popup's control, so the popup does not
    // switch it on to play the leave animation.
    animator->SetEnabled(false);
    bool ended = false;
    popup->onDeactivationEnd.AddListener([&](ActivationControllerBase&) { ended = true; });
    popup->SetActive(false);
    // Ten frames with the animator back on do not reach Leave's hook: a hide requested while it
    // was off is not made up for later.
    animator->SetEnabled(true);
    Step(10);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(o->ActiveSelf());
    // Reporting the end directly finishes the hide without the state hook ever running.
    popup->DeactivateAnimationEnd();  // an animation event
    EXPECT_TRUE(ended);
    EXPECT_FALSE(o->ActiveSelf());
}

// One state of a second that the float "speed" drives.
std::shared_ptr<engine::AnimatorController> Swing() {
    auto c = engine::AnimatorController::Create();
    // At the default speed of 1 a frame advances the normalized time by 1/64, so 64 frames play
    // the whole state. The times expected below follow from this.
    c->AddFloat("speed", 1);
    c->AddState("Open").SetSpeedParameter("speed");
    return c;
}

class PlayAndReverseTest : public ControllersTest {
protected:
    // The drawer keeps its default of hidden, so activating the object at the end runs a first
    // hide, which leaves the object off.
    ActivationController_Animator_PlayAndReverse* MakeDrawer(bool reverse) {
        engine::Object* o = engine::Object::Create("Drawer");
        o->SetActive(false);
        animator_ = o->AddComponent<engine::Animator>(Swing());
        auto* drawer = o->AddComponent<ActivationController_Animator_PlayAndReverse>();
        drawer->animator = animator_;
        drawer->reverse = reverse;
        // Both listeners are attached before activation, so whatever the first request reports
        // lands in heard_ as well; a test that reads the log clears it first.
        drawer->onActivationEnd.AddListener([this](ActivationControllerBase&) { heard_.push_back("shown"); });
        drawer->onDeactivationEnd.AddListener([this](ActivationControllerBase&) { heard_.push_back("hidden"); });
        o->SetActive(true);
        return drawer;
    }
    engine::Animator* animator_ = nullptr;
};

TEST_F(PlayAndReverseTest, ShowsForwardAndHidesBackward) {
    auto* drawer = MakeDrawer(false);
    EXPECT_FALSE(drawer->object().ActiveSelf()) << "created hidden";
    heard_.clear();
    drawer->SetActive(true);
    EXPECT_TRUE(drawer->object().ActiveSelf());
    Step(32);
    EXPECT_NEAR(drawer->CurrentNormalizedTime(), 0.5f, 1e-4f) << "first shown after enabling: from the start";
    EXPECT_TRUE(heard_.empty());
    Step(32);
    EXPECT_THAT(heard_, ElementsAre("shown"));
    EXPECT_FALSE(drawer->ActivationInProgress());

    drawer->SetActive(false);
    // After 63 of the 64 frames the state is 1/64 short of its start, so the object must still be
    // on; the next frame ends the hide.
    Step(63);
    EXPECT_TRUE(drawer->object().ActiveSelf());
    Step();
    EXPECT_THAT(heard_, ElementsAre("shown", "hidden"));
    EXPECT_FALSE(drawer->object().ActiveSelf());
    EXPECT_FALSE(animator_->Enabled());
}

TEST_F(PlayAndReverseTest, AShowDuringAHideTurnsAroundWhereItIs) {
    auto* drawer = MakeDrawer(false);
    drawer->SetActive(true);
    Step(64);
    drawer->SetActive(false);
    // From 1, 16 frames backward give 1 - 16/64 = 0.75. Turning around keeps that position, and 8
    // frames forward give 0.75 + 8/64 = 0.875; a restart would give 0.125.
    Step(16);
    EXPECT_NEAR(drawer->CurrentNormalizedTime(), 0.75f, 1e-4f);
    drawer->SetActive(true);
    Step(8);
    EXPECT_NEAR(drawer->CurrentNormalizedTime(), 0.875f, 1e-4f);
}

TEST_F(PlayAndReverseTest, ReversedItPlaysTheStateBackwardToShow) {
    auto* drawer = MakeDrawer(true);
    drawer->SetActive(true);
    Step(16);
    // The animator's own time runs down from 1 to 0.75, while CurrentNormalizedTime measures
    // progress towards shown, here 1 - 0.75 = 0.25.
    EXPECT_NEAR(animator_->GetCurrentStateInfo().normalizedTime, 0.75f, 1e-4f) << "from the state's end";
    EXPECT_NEAR(drawer->CurrentNormalizedTime(), 0.25f, 1e-4f);
    Step(48);
    EXPECT_TRUE(drawer->object().ActiveSelf());
    EXPECT_FALSE(drawer->ActivationInProgress());
}

TEST_F(ControllersTest, ASlaveWaitsForItsMastersShowingToEnd) {
    Panel* master = MakePanel("Master", false);
    auto* slave = Make<ActivationController_Animator_Slave>(
        "Slave", [&](ActivationController_Animator_Slave& s) { s.master = master; });
    EXPECT_TRUE(slave->object().ActiveSelf()) << "no request of its own at creation";
    master->SetActive(true);
    // The master has been asked to show but has not reported the end, so this hide is held back
    // until the notification below releases it.
    slave->SetActive(false);
    EXPECT_TRUE(slave->object().ActiveSelf()) << "the master is still showing";
    master->NotifyRuntimeActivationEnd();
    EXPECT_FALSE(slave->object().ActiveSelf());
    slave->SetActive(true);
    EXPECT_TRUE(slave->object().ActiveSelf());
    slave->SetActive(false);
    EXPECT_FALSE(slave->object().ActiveSelf()) << "the master has finished showing";

    engine::DestroyImmediate(&slave->object());
    // Reporting again after the slave is destroyed checks that it no longer listens to the master;
    // a listener left behind would be called on a dead object.
    master->NotifyRuntimeActivationEnd();  // heard by nobody
}

TEST_F(ControllersTest, AStateHookSwitchesTheAnimatorOff) {
    auto c = engine::AnimatorController::Create();
    c->AddTrigger("rest");
    c->AddState("Moving");
    c->AddState("Resting").AddBehaviour<DeactivateAnimatorAtStateEntry>();
    c->State("Moving")->AddTransition("Resting").If("rest");
    auto* animator = engine::Object::Create("Figure")->AddComponent<engine::Animator>(c);
    Step();
    EXPECT_TRUE(animator->Enabled());
    // The trigger is taken in the next frame, and the hook acts on entry to Resting, so that one
    // frame is enough to switch the animator off.
    animator->SetTrigger("rest");
    Step();
    EXPECT_FALSE(animator->Enabled());
}

}  // namespace
}  // namespace ActivationKit
