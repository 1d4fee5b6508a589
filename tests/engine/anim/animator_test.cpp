// The animator state machine: default state, transitions on parameters and exit times, Play,
// speeds, layers, state hooks, events, zero-time updates and its life across disable and enable.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/time/time.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;
using test::HookLog;
using ::testing::ElementsAre;

constexpr float kDt = 0.125f;  // a power of two, so sums of steps stay exact

// A clip that holds localPosition.x at a value for its length.
std::shared_ptr<AnimationClip> Hold(const std::string& name, float x, float length = 1,
                                    ClipWrap wrap = ClipWrap::Once) {
    // The curve is constant, so x tells which state posed the object regardless of how far that
    // state has played.
    auto clip = AnimationClip::Create(name);
    clip->SetCurve("", "localPosition.x", AnimationCurve::Constant(0, length, x));
    clip->SetWrap(wrap);
    return clip;
}

// Writes "<label>.<hook> <state> <layer>" for every hook it gets.
class Recorder : public StateBehaviour {
public:
    Recorder(HookLog* log, std::string label) : log_(log), label_(std::move(label)) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int layer) override { Write("enter", s, layer); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s, int layer) override {
        Write("update", s, layer);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int layer) override { Write("exit", s, layer); }
    // Counted per copy of the behaviour, so a test can tell two animators apart even though both
    // write to the same log.
    int updates = 0;

private:
    void Write(const char* hook, const AnimatorStateInfo& s, int layer) {
        // Wrapped in std::string to compare the text; == on two const char* would compare
        // addresses.
        if (std::string(hook) == "update") ++updates;
        log_->Add(label_ + "." + hook + " " + s.name + " " + std::to_string(layer));
    }
    HookLog* log_;
    std::string label_;
};

// Animators made with Make share controller_, which starts with the state Idle holding x at 1.
// Idle is added first and is the default state. An object no update has posed yet has x at 0, so
// X() also shows whether a pose was applied at all. Most tests finish the controller before
// calling Make, because an animator picks up later states only through Rebind.
class AnimatorTest : public CoreTest {
protected:
    AnimatorTest() { controller_->AddState("Idle", Hold("Idle", 1)); }

    Animator* Make(const std::string& name = "Hero") {
        Object* o = Object::Create(name);
        return o->AddComponent<Animator>(controller_);
    }
    // Reads what a pose has written to the object, while State() reads the state machine. The two
    // can disagree until the next update.
    static float X(const Animator* a) { return a->object().transform().LocalPosition().x; }
    std::string State(const Animator* a, int layer = 0) const { return a->GetCurrentStateInfo(layer).name; }

    std::shared_ptr<AnimatorController> controller_ = AnimatorController::Create();
};

TEST_F(AnimatorTest, DefaultStateIsEnteredAtTheFirstUpdateAndPosesTheObject) {
    Animator* a = Make();
    // Idle is already reported as current before the first update, but the object is not posed
    // yet.
    EXPECT_EQ(State(a), "Idle");
    EXPECT_EQ(a->GetCurrentStateInfo().normalizedTime, 0);
    EXPECT_EQ(X(a), 0);
    rt_.Step(kDt);
    EXPECT_EQ(X(a), 1);
    // The update that enters the state also plays it: 0.125 s of a 1 s clip gives 0.125.
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, kDt);
    EXPECT_EQ(a->GetCurrentStateInfo().length, 1);
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatTakesItAndWaitsOtherwise) {
    controller_->AddTrigger("jump");
    controller_->AddState("Jump", Hold("Jump", 2, 0.5f));
    controller_->State("Idle")->AddTransition("Jump").If("jump");
    // With no condition, this transition is taken as soon as Jump has played through its 0.5 s.
    controller_->State("Jump")->AddTransition("Idle").ExitTime(1);
    Animator* a = Make();
    rt_.Step(kDt);
    a->SetTrigger("jump");
    rt_.Step(kDt);
    EXPECT_EQ(State(a), "Jump");
    EXPECT_EQ(X(a), 2);
    EXPECT_FALSE(a->GetTrigger("jump"));

    // Set while no transition of the current state tests it: kept until one does.
    a->SetTrigger("jump");
    rt_.RunFrames(4, kDt);  // Jump ends after 0.5 s
    // Four frames of 0.125 s make up Jump's 0.5 s. The frame that returns to Idle does not also
    // take Idle's transition, so the trigger is still set and is used one frame later.
    EXPECT_EQ(State(a), "Idle");
    EXPECT_TRUE(a->GetTrigger("jump"));
    rt_.Step(kDt);
    EXPECT_EQ(State(a), "Jump");
    EXPECT_FALSE(a->GetTrigger("jump"));
    a->SetTrigger("jump");
    a->ResetTrigger("jump");
    // Four frames end Jump and the fifth is the one in which a trigger that had survived the reset
    // would start it again.
    rt_.RunFrames(5, kDt);
    EXPECT_EQ(State(a), "Idle");
}

TEST_F(AnimatorTest, ConditionsCompareParametersByMode) {
    // value is used for each parameter type: nonzero means true for Bool, and Int takes it cast to
    // int. If and IfNot ignore threshold. The Float rows put a value exactly on the threshold to
    // show that Greater is strict: 0.5 is not greater than 0.5.
    struct Case {
        AnimatorParameterType type;
        ConditionMode mode;
        float threshold, value;
        bool taken;
    } cases[] = {
        {AnimatorParameterType::Bool, ConditionMode::If, 0, 1, true},
        {AnimatorParameterType::Bool, ConditionMode::If, 0, 0, false},
        {AnimatorParameterType::Bool, ConditionMode::IfNot, 0, 0, true},
        {AnimatorParameterType::Float, ConditionMode::Greater, 0.5f, 0.75f, true},
        {AnimatorParameterType::Float, ConditionMode::Greater, 0.5f, 0.5f, false},
        {AnimatorParameterType::Float, ConditionMode::Less, 0.5f, 0.25f, true},
        {AnimatorParameterType::Int, ConditionMode::Equals, 3, 3, true},
        {AnimatorParameterType::Int, ConditionMode::Equals, 3, 4, false},
        {AnimatorParameterType::Int, ConditionMode::NotEqual, 3, 4, true},
        {AnimatorParameterType::Int, ConditionMode::Greater, 3, 4, true},
    };
    int i = 0;
    for (const Case& k : cases) {
        // A controller per case, because "p" has a different type from case to case.
        auto c = AnimatorController::Create();
        c->AddParameter({"p", k.type, 0});
        c->AddState("A", Hold("A", 1));
        c->AddState("B", Hold("B", 2));
        AnimatorTransition& t = c->State("A")->AddTransition("B");
        switch (k.mode) {
            case ConditionMode::If:
                t.If("p");
                break;
            case ConditionMode::IfNot:
                t.IfNot("p");
                break;
            case ConditionMode::Greater:
                t.Greater("p", k.threshold);
                break;
            case ConditionMode::Less:
                t.Less("p", k.threshold);
                break;
            case ConditionMode::Equals:
                t.Equals("p", static_cast<int>(k.threshold));
                break;
            case ConditionMode::NotEqual:
                t.NotEqual("p", static_cast<int>(k.threshold));
                break;
        }
        auto* a = Object::Create("Case" + std::to_string(i))->AddComponent<Animator>(c);
        if (k.type == AnimatorParameterType::Bool) a->SetBool("p", k.value != 0);
        if (k.type == AnimatorParameterType::Float) a->SetFloat("p", k.value);
        if (k.type == AnimatorParameterType::Int) a->SetInt("p", static_cast<int>(k.value));
        // One update without time is enough: it enters A, tests the conditions and ends in B if
        // they hold.
        a->Update(0);
        EXPECT_EQ(State(a), k.taken ? "B" : "A") << "case " << i;
        ++i;
    }
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheEndOfAClipThatPlaysOnce) {
    controller_->AddState("Next", Hold("Next", 2));
    controller_->State("Idle")->AddTransition("Next").ExitTime(1);
    Animator* a = Make();
    // 7 * 0.125 = 0.875 is short of the 1 s clip's end; the eighth frame reaches exactly 1.
    rt_.RunFrames(7, kDt);
    EXPECT_EQ(State(a), "Idle");
    rt_.Step(kDt);
    EXPECT_EQ(State(a), "Next");
    // The frame that takes the transition also applies the pose of the new state.
    EXPECT_EQ(X(a), 2);
}

TEST_F(AnimatorTest, ExitTimeBelowOneOnALoopIsAPointInEveryCycle) {
    controller_->AddBool("go");
    controller_->State("Idle")->SetClip(Hold("Loop", 1, 1, ClipWrap::Loop));
    controller_->AddState("Next", Hold("Next", 2));
    // Both must hold at once: the exit time has to be passed while "go" is true.
    controller_->State("Idle")->AddTransition("Next").ExitTime(0.5f).If("go");
    Animator* a = Make();
    rt_.RunFrames(6, kDt);  // 0.75 into the first cycle
    // Set too late for the first cycle, whose point at 0.5 has already gone by. The next chance is
    // 0.5 into the second cycle, that is at 1.5.
    a->SetBool("go", true);
    rt_.RunFrames(5, kDt);  // 1.375
    EXPECT_EQ(State(a), "Idle");
    rt_.Step(kDt);  // 1.5
    EXPECT_EQ(State(a), "Next");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndDoNotRestartTheirOwnState) {
    controller_->AddBool("dead");
    controller_->AddTrigger("hit");
    controller_->AddState("Hit", Hold("Hit", 3));
    controller_->AddState("Dead", Hold("Dead", 4));
    controller_->State("Idle")->AddTransition("Hit").If("hit");
    controller_->Layer(0)->AddAnyStateTransition("Dead").If("dead");
    HookLog log;
    controller_->State("Dead")->AddBehaviour<Recorder>(&log, "R");
    Animator* a = Make();
    // Both transitions are possible at the first update: Idle to Hit, and the one from any state
    // to Dead. The latter is tested first and wins.
    a->SetBool("dead", true);
    a->SetTrigger("hit");
    rt_.RunFrames(3, kDt);
    EXPECT_EQ(State(a), "Dead");
    // "dead" stays true for all three frames, so a transition that restarted its own state would
    // have logged more than one enter.
    EXPECT_EQ(log.Count("R.enter Dead 0"), 1u);
    // A transition that was not taken leaves its trigger set.
    EXPECT_TRUE(a->GetTrigger("hit"));
}

TEST_F(AnimatorTest, SpeedsMultiply) {
    controller_->AddFloat("speed", 1);
    controller_->State("Idle")->SetSpeed(2);
    controller_->State("Idle")->SetSpeedParameter("speed");
    Animator* a = Make();
    a->SetFloat("speed", 0.5f);
    a->SetSpeed(3);
    rt_.Step(kDt);
    // State speed 2, parameter 0.5 and animator speed 3 multiply to 3, so one frame plays 0.375 of
    // the 1 s clip.
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 3 * kDt);
    // The reported speed is the state's own 2 * 0.5 = 1, without the animator's factor of 3.
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().speed, 1);
}

TEST_F(AnimatorTest, PlayTakesEffectAtTheNextUpdateAtTheGivenTime) {
    auto slide = AnimationClip::Create("Slide");
    // x climbs from 0 to 10 over 2 s, so the normalized time 0.5 used below lies at 1 s, where x
    // is 5.
    slide->SetCurve("", "localPosition.x", AnimationCurve::Linear(0, 0, 2, 10));
    controller_->AddState("Slide", slide);
    Animator* a = Make();
    rt_.Step(kDt);
    a->Play("Slide", 0, 0.5f);
    // Play only notes the request; the current state changes in the update that follows.
    EXPECT_EQ(State(a), "Idle");
    a->Update(0);
    EXPECT_EQ(State(a), "Slide");
    EXPECT_FLOAT_EQ(X(a), 5);

    // Without a time, a state already playing goes on; another one starts at 0.
    rt_.Step(kDt);
    a->Play("Slide");
    a->Update(0);
    // Times are fractions of the clip's length: one frame of 0.125 s on a 2 s clip adds 0.0625,
    // giving 0.5625. Playing the current state again has not reset it.
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.5f + kDt / 2);
    a->Play("Idle");
    a->Update(0);
    EXPECT_EQ(a->GetCurrentStateInfo().normalizedTime, 0);

    // An unknown state and a layer number out of range are each reported with a warning.
    a->Play("Nowhere");
    a->Play("Idle", 5);
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "no state 'Nowhere'"));
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "no layer 5"));
}

TEST_F(AnimatorTest, ZeroTimeUpdateAppliesThePoseAtOnce) {
    controller_->AddState("Far", Hold("Far", 9));
    Animator* a = Make();
    // Requested before the first update, so Far takes the place of the default state from the
    // start.
    a->Play("Far", 0, 0);
    a->Update(0);
    EXPECT_EQ(X(a), 9);
    EXPECT_EQ(a->GetCurrentStateInfo().normalizedTime, 0);
}

TEST_F(AnimatorTest, PlayOnEveryLayerAtTimeZeroAndReadTheLayerZeroState) {
    auto paint = AnimationClip::Create("Paint");
    paint->SetCurve("", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 4));
    auto paintScale = AnimationClip::Create("PaintScale");
    paintScale->SetCurve("", "localScale.y", AnimationCurve::Constant(0, 1, 2));
    paintScale->SetCurve("", "localPosition.x", AnimationCurve::Constant(0, 1, 8));
    controller_->AddState("Paint", paint);
    AnimatorLayer& top = controller_->AddLayer("Top");
    // A state without a clip writes no pose, so until Paint is played the top layer leaves the
    // base layer's result alone.
    top.AddState("Rest", nullptr);
    top.AddState("Paint", paintScale);
    top.SetDefaultWeight(0.5f);
    Animator* a = Make();
    ASSERT_EQ(a->LayerCount(), 2);
    EXPECT_EQ(a->GetLayerIndex("Top"), 1);
    rt_.RunFrames(3, kDt);
    // Layer -1 means all layers. Both have a state named Paint, so a single call moves both.
    a->Play("Paint", -1, 0);
    a->Update(0);
    EXPECT_EQ(State(a, 0), "Paint");
    EXPECT_EQ(State(a, 1), "Paint");
    EXPECT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0);
    // The top layer lays half of its pose over the base one.
    EXPECT_FLOAT_EQ(X(a), 4);
    // The base layer does not animate the scale, so the blend starts from the object's own 1: 1 +
    // 0.5 * (2 - 1) = 1.5. The x above follows the same rule, 0 + 0.5 * (8 - 0) = 4.
    EXPECT_FLOAT_EQ(a->object().transform().LocalScale().y, 1.5f);
    a->SetLayerWeight(1, 0);
    rt_.Step(kDt);
    // At weight 0 the top layer's 8 no longer counts. What remains is the base curve, 4 units per
    // second after 0.125 s.
    EXPECT_FLOAT_EQ(X(a), 0.5f);
    EXPECT_EQ(a->GetLayerWeight(0), 1);
}

TEST_F(AnimatorTest, HooksRunOnEnterOnLaterUpdatesAndOnExit) {
    HookLog log;
    controller_->AddTrigger("go");
    controller_->AddState("Run", Hold("Run", 2));
    controller_->State("Idle")->AddBehaviour<Recorder>(&log, "I");
    controller_->State("Run")->AddBehaviour<Recorder>(&log, "R");
    controller_->State("Idle")->AddTransition("Run").If("go");
    Animator* a = Make();
    rt_.RunFrames(2, kDt);
    a->SetTrigger("go");
    rt_.RunFrames(2, kDt);
    // One step per frame: the first enters Idle, the second updates it, the third leaves it for
    // Run and the fourth updates Run. The frame that enters or leaves a state gives that state no
    // update hook.
    EXPECT_THAT(log.Lines(), ElementsAre("I.enter Idle 0", "I.update Idle 0", "I.exit Idle 0",
                                         "R.enter Run 0", "R.update Run 0"));
}

TEST_F(AnimatorTest, EveryAnimatorHasItsOwnCopyOfAStateBehaviour) {
    HookLog log;
    controller_->State("Idle")->AddBehaviour<Recorder>(&log, "I");
    Animator* a = Make("A");
    Animator* b = Make("B");
    rt_.RunFrames(3, kDt);
    b->SetEnabled(false);
    rt_.RunFrames(2, kDt);
    // The frame that enters the state does not count as an update, so 5 frames give 4 updates. The
    // second animator was disabled after 3 frames and stays at 2. A shared behaviour would show
    // one common number.
    EXPECT_EQ(a->GetBehaviour<Recorder>()->updates, 4);
    EXPECT_EQ(b->GetBehaviour<Recorder>()->updates, 2);
}

// Switches the animator off when its state is entered; first, if asked, a zero-time update so the
// state's pose shows. That update enters the state again, which the guard lets pass.
class DeactivateOnEnter : public StateBehaviour {
public:
    DeactivateOnEnter(bool updateFirst, int* enters) : updateFirst_(updateFirst), enters_(enters) {}
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        ++*enters_;
        // The nested update runs this hook again. Returning here keeps it from starting yet
        // another update and from disabling the animator before the nested update has written its
        // pose.
        if (inForcedUpdate_) return;
        if (updateFirst_) {
            inForcedUpdate_ = true;
            animator.Update(0);
            inForcedUpdate_ = false;
        }
        animator.SetEnabled(false);
    }

private:
    bool updateFirst_;
    int* enters_;
    bool inForcedUpdate_ = false;
};

TEST_F(AnimatorTest, ZeroTimeUpdateFromAnEnterHookEntersAgainAndShowsThePoseBeforeStopping) {
    for (bool updateFirst : {true, false}) {
        int enters = 0;
        auto c = AnimatorController::Create();
        c->AddState("Done", Hold("Done", 7)).AddBehaviour<DeactivateOnEnter>(updateFirst, &enters);
        Animator* a = Object::Create("Tile")->AddComponent<Animator>(c);
        rt_.Step(kDt);
        EXPECT_FALSE(a->Enabled());
        // With updateFirst the hook runs twice, once for the step and once for the nested update,
        // and the nested update writes x = 7. Without it, the animator is disabled before the step
        // writes a pose, so x stays 0.
        EXPECT_EQ(enters, updateFirst ? 2 : 1);
        EXPECT_EQ(X(a), updateFirst ? 7 : 0);
        rt_.Step(kDt);
        // A disabled animator gets no more updates, so another frame must not enter the state
        // again.
        EXPECT_EQ(enters, updateFirst ? 2 : 1);
    }
}

TEST_F(AnimatorTest, EventsCallMethodsByNameAsTheirTimesArePassed) {
    auto loop = Hold("Walk", 1, 1, ClipWrap::Loop);
    loop->AddEvent(0.25f, "Footstep", 3);
    controller_->State("Idle")->SetClip(loop);
    Animator* a = Make();
    std::vector<std::pair<unsigned long long, int>> steps;
    a->RegisterMethod("Footstep", [&](const std::any& arg) {
        // The argument given to AddEvent arrives as a std::any holding an int; any_cast to another
        // type would throw std::bad_any_cast.
        steps.emplace_back(Time::FrameCount(), std::any_cast<int>(arg));
    });
    rt_.RunFrames(10, kDt);  // 1.25 s: passes 0.25 twice
    ASSERT_EQ(steps.size(), 2u);
    // Frames of 0.125 s reach 0.25 s on frame 2 and 1.25 s, the same point in the second cycle, on
    // frame 10.
    EXPECT_EQ(steps[0], std::make_pair(2ull, 3));
    EXPECT_EQ(steps[1], std::make_pair(10ull, 3));
}

TEST_F(AnimatorTest, AnEventAtTheStartOfAStateFiresOnceWhenEntered) {
    auto clip = Hold("Pop", 1);
    clip->AddEvent(0, "Pop");
    controller_->AddState("Pop", clip);
    Animator* a = Make();
    int pops = 0;
    // A method may be registered without a parameter when the event has no argument to pass on.
    a->RegisterMethod("Pop", [&] { ++pops; });
    a->Play("Pop", 0, 0);
    a->Update(0);
    // Neither this second update at time 0 nor the step that plays on from 0 may fire the event
    // again; it belongs to the entry alone.
    a->Update(0);
    rt_.Step(kDt);
    EXPECT_EQ(pops, 1);
}

TEST_F(AnimatorTest, EnabledAgainItStartsOverUnlessToldToKeepItsState) {
    controller_->AddBool("flag");
    controller_->AddState("Other", Hold("Other", 5));
    for (bool keep : {false, true}) {
        Animator* a = Make(keep ? "Keeps" : "Resets");
        a->SetKeepStateOnDisable(keep);
        a->Play("Other");
        // The value belongs to this animator, not to the shared controller, so the second round
        // starts with "flag" unset.
        a->SetBool("flag", true);
        rt_.Step(kDt);
        // Switching the object off and on disables and enables its animator. The one setting
        // decides about both things checked below, the current state and the parameter values.
        a->object().SetActive(false);
        a->object().SetActive(true);
        rt_.Step(kDt);
        EXPECT_EQ(State(a), keep ? "Other" : "Idle");
        EXPECT_EQ(a->GetBool("flag"), keep);
    }
}

TEST_F(AnimatorTest, UnscaledAnimatorsPlayWhileTheGameIsPaused) {
    Animator* scaled = Make("Scaled");
    Animator* unscaled = Make("Menu");
    unscaled->SetTimeMode(AnimationTime::Unscaled);
    // Scaled time now stands still, while unscaled time still gets the full 0.125 s a frame and
    // comes to 0.25 after two.
    Time::SetTimeScale(0);
    rt_.RunFrames(2, kDt);
    EXPECT_EQ(scaled->GetCurrentStateInfo().normalizedTime, 0);
    EXPECT_FLOAT_EQ(unscaled->GetCurrentStateInfo().normalizedTime, 2 * kDt);
    // The scale belongs to Time and not to these animators, so it would go on holding back other
    // scaled time.
    Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, BadNamesAreLoggedOnceAndIgnored) {
    controller_->AddInt("count");
    controller_->AddState("Broken", nullptr);
    // These three transitions are each unusable in their own way: a target that does not exist, an
    // unknown parameter, and nothing that says when to leave. The check of the final state shows
    // that none of them is taken.
    controller_->State("Idle")->AddTransition("Missing").If("count");
    controller_->State("Idle")->AddTransition("Broken").If("nothing");
    controller_->State("Idle")->AddTransition("Broken");
    Animator* a = Make();
    // These warnings are there straight after Make, before an update has run.
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "Idle -> Missing: no such state"));
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "no parameter 'nothing'"));
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "neither conditions nor an exit time"));
    capture_.Clear();
    for (int i = 0; i < 3; ++i) {
        a->SetFloat("count", 2);
        a->SetBool("ghost", true);
    }
    // Six bad calls, but one warning for each of the two names: a Float set on the Int "count",
    // and the unknown "ghost". Repeats stay quiet so that a call made each frame does not flood
    // the log.
    EXPECT_EQ(capture_.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(a->GetInt("count"), 0);
    // Added to the state's time, a NaN would stay there for good. The update has to be ignored, so
    // that the next step ends at exactly one frame.
    a->Update(std::numeric_limits<float>::quiet_NaN());
    rt_.Step(kDt);
    EXPECT_EQ(State(a), "Idle");
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, kDt);
}

TEST_F(AnimatorTest, AHookThatDestroysTheObjectEndsTheUpdate) {
    class Destroyer : public StateBehaviour {
    public:
        void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
            // Destroys the animator in the middle of its own update, which must then stop without
            // touching its members again.
            DestroyImmediate(&a.object());
        }
    };
    controller_->State("Idle")->AddBehaviour<Destroyer>();
    // Ref turns false once its object is destroyed, whereas a plain pointer could not be tested
    // after the step.
    Ref<Animator> a = Make();
    rt_.Step(kDt);
    EXPECT_FALSE(a);
}

TEST_F(AnimatorTest, RebindKeepsTheStateAndParametersAndPicksUpNewStates) {
    controller_->AddFloat("f");
    controller_->AddState("Other", Hold("Other", 5));
    Animator* a = Make();
    a->Play("Other");
    a->SetFloat("f", 2.5f);
    rt_.Step(kDt);
    // Added after the animator was made, so it takes the Rebind below for Play to find it.
    controller_->AddState("Late", Hold("Late", 6));
    a->Rebind();
    // Rebind is not a restart: the current state and the value 2.5 survive, unlike the default
    // reset on disable and enable.
    EXPECT_EQ(State(a), "Other");
    EXPECT_FLOAT_EQ(a->GetFloat("f"), 2.5f);
    a->Play("Late");
    rt_.Step(kDt);
    EXPECT_EQ(X(a), 6);
}

}  // namespace
}  // namespace engine
