/*
 * Plays scripted finger and mouse input into a controller that turns touches in a zone into
 * presses of a button, and checks what comes out. Tests build controllers through MakeController,
 * attach Listen to record events as frame-numbered strings, and feed frames through Play, which
 * hands over a frame's input and then steps once. A large table covers the start, end, cancel,
 * transfer and multi-tap modes; the tests after it cover forced starts, disabling, missing zones
 * and sorting layers. Scripted input takes effect in the step, whereas ForceStartTouch and
 * re-enabling a controller can act at once, between frames.
 */
#include "toolkit/buttonkit/touch/touch_button_controller.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "toolkit/buttonkit/touch/touch_controller_scheduler.h"
#include "toolkit/buttonkit/touch/touch_layer.h"
#include "toolkit/buttonkit/touch/touch_usage_manager.h"
#include "toolkit/buttonkit/touch/touch_utility.h"
#include "toolkit/buttonkit/zones/touch_zone_screen_rectangle.h"
#include "touch_fixture.h"

namespace ButtonKit {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Events = std::vector<std::string>;

// One input event of a scripted frame: a finger (the desktop mouse is finger 0) or a mouse button.
struct Input {
    enum Kind { Down, Move, Up, MouseDown, MouseUp } kind;
    glm::vec2 at;
    int finger = 0;  // or the mouse button
};
using Frame = std::vector<Input>;

Input D(float x, float y, int finger = 0) { return {Input::Down, {x, y}, finger}; }
Input M(float x, float y, int finger = 0) { return {Input::Move, {x, y}, finger}; }
Input U(float x, float y, int finger = 0) { return {Input::Up, {x, y}, finger}; }
Input MouseDown(float x, float y, int button = 0) { return {Input::MouseDown, {x, y}, button}; }
Input MouseUp(float x, float y, int button = 0) { return {Input::MouseUp, {x, y}, button}; }

// The frames of a script; Wait(n) stands for n frames without input.
struct Script {
    std::vector<Frame> frames;
    // Parts are joined end to end, so a script can mix F and Wait; both return a list of frames
    // for that reason.
    Script(std::initializer_list<std::vector<Frame>> parts) {
        for (const auto& part : parts) frames.insert(frames.end(), part.begin(), part.end());
    }
};
// Empty frames still step the world, which lets holds, click windows and delayed ends run.
std::vector<Frame> Wait(int n) { return std::vector<Frame>(n); }
std::vector<Frame> F(Frame frame) { return {std::move(frame)}; }

class ControllerTest : public test::TouchTest {
protected:
    ControllerTest() { MakeOrthographicCamera(); }

    // A controller over the screen rectangle [100, 300) x [100, 300), driving a button.
    TouchButtonController* MakeController(const std::string& name = "Pad",
                                          engine::Rect zoneRect = {100, 100, 200, 200}) {
        engine::Object* o = engine::Object::Create(name);
        auto* zone = o->AddComponent<TouchZone_ScreenRectangle>();
        zone->screenRectangle = ScreenRectangle{zoneRect};
        auto* button = o->AddComponent<Button>();
        auto* controller = o->AddComponent<TouchButtonController>();
        controller->controlledButton = button;
        controller->touchZones.push_back(zone);
        return controller;
    }

    // "<frame>:<event>" for the button's and the controller's events.
    void Listen(TouchButtonController& controller, const std::string& prefix = "") {
        // The button is dereferenced here, so a controller without one must not be passed.
        Button& b = *controller.controlledButton;
        // The prefix is copied because the listeners outlive this call, and frame_ is read when an
        // event fires, not when its listener is added.
        auto add = [this, prefix](const std::string& what) {
            events_.push_back(std::to_string(frame_) + ":" + prefix + what);
        };
        b.onDown.AddListener([add] { add("down"); });
        b.onUp.AddListener([add] { add("up"); });
        b.onClick.AddListener([add] { add("click"); });
        // This tells a cancelled press apart: it gives up and canceled with no click, while a
        // completed one gives click, up and state.
        b.onStateChange.AddListener([add](Button&, bool canceled) { add(canceled ? "canceled" : "state"); });
        controller.onSwipe.AddListener([add](bool on) { add(on ? "swipe:on" : "swipe:off"); });
    }

    void Play(const Script& script) {
        // All input of a frame is queued before its single step, so two fingers listed together
        // arrive in the same update. The counter rises after the step, so what a test triggers
        // between two Play calls is stamped with the number of the frame about to be played.
        for (const Frame& frame : script.frames) {
            for (const Input& in : frame) {
                switch (in.kind) {
                    case Input::Down:
                        Down(in.at, in.finger);
                        break;
                    case Input::Move:
                        Move(in.at, in.finger);
                        break;
                    case Input::Up:
                        Up(in.at, in.finger);
                        break;
                    case Input::MouseDown:
                    case Input::MouseUp:
                        // The pointer is moved first so that the button changes at the given
                        // place.
                        engine::Input::PushMouseMove(in.at.x, in.at.y);
                        engine::Input::PushMouseButton(in.finger, in.kind == Input::MouseDown);
                        break;
                }
            }
            Step();
            ++frame_;
        }
    }

    Events events_;
    int frame_ = 1;
};

struct Case {
    const char* name;
    std::function<void(TouchButtonController&)> setup;
    Script script;
    Events expected;
};

// The zone runs from 100 up to, but not including, 300 on both axes. A swipe is measured from
// where the touch began: 4 pixels are not enough and 5 are, and coming back to (201, 201) turns it
// off again. Where the end of a touch depends on a swipe, the swipe is reported in one update and
// the click or cancel follows in the next, which is why "2:swipe:on" comes before "3:click".
TEST_F(ControllerTest, TouchStreamsAndTheButtonEventsTheyRaise) {
    using S = ETouchStartMode;
    // Rows without a setup rely on the defaults: a touch must begin with a tap in the zone, clicks
    // on release, cancels when released outside, and passes to another held finger. With two taps
    // needed, taps at frames 1, 3 and 5 press at 3 and again at 5, since each of those has a close
    // predecessor.
    const Case cases[] = {
        {"a tap of finger 0, the desktop mouse: pressed where it begins, clicked where it is gone",
         {},
         {F({D(200, 200)}), F({U(200, 200)})},
         {"1:down", "1:state", "2:click", "2:up", "2:state"}},
        {"lifted outside every zone it cancels",
         {},
         {F({D(200, 200)}), F({M(400, 200)}), F({U(400, 200)})},
         {"1:down", "1:state", "2:swipe:on", "3:up", "3:canceled", "3:swipe:off"}},
        {"a finger that slides in does not start a MustTap controller",
         {},
         {F({D(50, 200)}), F({M(200, 200)}), F({U(200, 200)})},
         {}},
        {"but it starts a DontNeedToTap one",
         [](TouchButtonController& c) { c.touchStartMode = S::DontNeedToTap; },
         {F({D(50, 200)}), F({M(200, 200)}), F({U(200, 200)})},
         {"2:down", "2:state", "3:click", "3:up", "3:state"}},
        {"a second finger in the zone is taken while the first is outside",
         {},
         {F({D(50, 50, 0), D(150, 150, 3)}), F({U(50, 50, 0)}), F({U(150, 150, 3)})},
         {"1:down", "1:state", "3:click", "3:up", "3:state"}},
        {"a mouse button of the filter",
         {},
         {F({MouseDown(200, 200)}), Wait(1), F({MouseUp(200, 200)})},
         {"1:down", "1:state", "3:click", "3:up", "3:state"}},
        {"a mouse button outside the filter",
         {},
         {F({MouseDown(200, 200, 1)}), F({MouseUp(200, 200, 1)})},
         {}},
        {"EndOnSwipe: a swipe clicks one update after onSwipe(true)",
         [](TouchButtonController& c) { c.touchEndMode = ETouchEndMode::EndOnSwipe; },
         {F({D(200, 200)}), F({M(205, 200)}), Wait(1), F({U(205, 200)})},
         {"1:down", "1:state", "2:swipe:on", "3:click", "3:up", "3:state", "3:swipe:off"}},
        {"EndOnSwipe: lifted before that it cancels",
         [](TouchButtonController& c) { c.touchEndMode = ETouchEndMode::EndOnSwipe; },
         {F({D(200, 200)}), F({M(205, 200)}), F({U(205, 200)})},
         {"1:down", "1:state", "2:swipe:on", "3:up", "3:canceled", "3:swipe:off"}},
        {"a finger short of the swipe distance is no swipe; one that comes back stops swiping",
         {},
         {F({D(200, 200)}), F({M(204, 200)}), F({M(200, 206)}), F({M(201, 201)}), F({U(201, 201)})},
         {"1:down", "1:state", "3:swipe:on", "4:swipe:off", "5:click", "5:up", "5:state"}},
        {"CancelWhenSwiped: the swipe cancels in the next update",
         [](TouchButtonController& c) { c.touchCancelationMode = ETouchCancelationMode::CancelWhenSwiped; },
         {F({D(200, 200)}), F({M(210, 200)}), Wait(1), F({U(210, 200)})},
         {"1:down", "1:state", "2:swipe:on", "3:up", "3:canceled", "3:swipe:off"}},
        // 0.5 s is 32 frames: the hold is counted from the update after the press.
        {"EndOnHold: held 0.5 s it clicks without lifting",
         [](TouchButtonController& c) { c.touchEndMode = ETouchEndMode::EndOnHold; },
         {F({D(200, 200)}), Wait(32), F({U(200, 200)})},
         {"1:down", "1:state", "33:click", "33:up", "33:state"}},
        {"EndOnHold: lifted earlier it cancels",
         [](TouchButtonController& c) { c.touchEndMode = ETouchEndMode::EndOnHold; },
         {F({D(200, 200)}), Wait(30), F({U(200, 200)})},
         {"1:down", "1:state", "32:up", "32:canceled"}},
        {"NeverCancel: lifted anywhere it clicks",
         [](TouchButtonController& c) { c.touchCancelationMode = ETouchCancelationMode::NeverCancel; },
         {F({D(299, 299)}), F({M(300, 300)}), F({U(300, 300)})},
         {"1:down", "1:state", "3:click", "3:up", "3:state"}},
        {"CancelWhenCursorOutOfZone: leaving moves the press to another finger held in the zone",
         [](TouchButtonController& c) {
             // The finger moves just 4 pixels, from 298 to 302: over the edge at 300 yet too short
             // for a swipe, so no swipe events appear. Finger 1, down since frame 2, keeps the
             // button pressed until it is lifted in frame 5.
             c.touchCancelationMode = ETouchCancelationMode::CancelWhenCursorOutOfZone;
         },
         {F({D(298, 200, 0)}), F({D(150, 150, 1)}), F({M(302, 200, 0)}), F({U(302, 200, 0)}), F({U(150, 150, 1)})},
         {"1:down", "1:state", "5:click", "5:up", "5:state"}},
        {"CancelWhenCursorOutOfZone: leaving with no other finger cancels",
         [](TouchButtonController& c) {
             c.touchCancelationMode = ETouchCancelationMode::CancelWhenCursorOutOfZone;
         },
         {F({D(298, 200)}), F({M(302, 200)}), F({U(302, 200)})},
         {"1:down", "1:state", "2:up", "2:canceled"}},
        {"without a transfer the press ends with its finger",
         [](TouchButtonController& c) { c.touchTransfertMode = ETouchTransfertMode::DontTransfertTouch; },
         {F({D(200, 200, 0)}), F({D(150, 150, 1)}), F({U(200, 200, 0)}), F({U(150, 150, 1)})},
         {"1:down", "1:state", "3:click", "3:up", "3:state"}},
        {"with a transfer the press stays down under the next finger",
         {},
         {F({D(200, 200, 0)}), F({D(150, 150, 1)}), F({U(200, 200, 0)}), F({U(150, 150, 1)})},
         {"1:down", "1:state", "4:click", "4:up", "4:state"}},
        {"two taps inside the window start the touch on the second",
         [](TouchButtonController& c) { c.clickCountRules.numberOfClickNeeded = 2; },
         {F({D(200, 200)}), F({U(200, 200)}), F({D(200, 200)}), F({U(200, 200)})},
         {"3:down", "3:state", "4:click", "4:up", "4:state"}},
        {"two taps 0.2 s apart never do",
         [](TouchButtonController& c) { c.clickCountRules.numberOfClickNeeded = 2; },
         {F({D(200, 200)}), F({U(200, 200)}), Wait(11), F({D(200, 200)}), F({U(200, 200)})},
         {}},
        {"a third tap inside the window starts again",
         [](TouchButtonController& c) { c.clickCountRules.numberOfClickNeeded = 2; },
         {F({D(200, 200)}), F({U(200, 200)}), F({D(200, 200)}), F({U(200, 200)}), F({D(200, 200)}),
          F({U(200, 200)})},
         {"3:down", "3:state", "4:click", "4:up", "4:state", "5:down", "5:state", "6:click", "6:up", "6:state"}},
    };
    for (const Case& c : cases) {
        // Input left over from the row before would otherwise count in this one.
        engine::Input::Reset();
        TouchButtonController* controller = MakeController();
        if (c.setup) c.setup(*controller);
        Step();  // its first frame
        // Destroying the previous row's controller may have recorded events after its check, so
        // they are dropped here. Listening starts after the first step, which keeps the script's
        // own frames numbered from 1.
        events_.clear();
        frame_ = 1;
        Listen(*controller);
        Play(c.script);
        // Two idle frames let a late or doubled event show up before the comparison.
        Play({Wait(2)});
        EXPECT_THAT(events_, ElementsAreArray(c.expected)) << c.name;
        // The rows share one scene, so this controller has to go before the next one covers the
        // same zone.
        engine::DestroyImmediate(&controller->object());
    }
}

TEST_F(ControllerTest, ItFollowsTheFingerItTookAndKeepsItsPositionsAfterwards) {
    TouchButtonController* controller = MakeController();
    int updates = 0;
    controller->afterUpdate.AddListener([&] { ++updates; });
    Step();
    EXPECT_EQ(controller->CurrentTouchIndex(), -1);
    // Finger 0 lies outside the zone, so the controller takes finger 2 although it comes second.
    Play({F({D(50, 50, 0), D(150, 160, 2)}), F({M(170, 150, 2)})});
    EXPECT_TRUE(controller->IsTouched());
    EXPECT_EQ(controller->CurrentTouchIndex(), 2);
    EXPECT_EQ(controller->CurrentTouchInfos().touchInstigator, ETouchInstigator::Finger);
    EXPECT_EQ(controller->StartTouchPosition(), glm::vec2(150, 160));
    EXPECT_EQ(controller->TouchMovementFromStart(), glm::vec3(20, -10, 0));
    EXPECT_TRUE(controller->IsSwiping());
    // The finger is lifted at (400, 700), yet the controller keeps (170, 150), the last place
    // where it saw the finger held. That is inside the zone, so the touch ends as a release and
    // not as a cancel.
    Play({F({U(400, 700, 2)}), Wait(1)});
    EXPECT_FALSE(controller->IsTouched());
    EXPECT_FALSE(controller->IsSwiping());
    EXPECT_EQ(controller->CurrentTouchPosition(), glm::vec2(170, 150)) << "the last position it followed";
    EXPECT_EQ(controller->TouchEndType(), ETouchEndType::Release);
    // One update from the first Step and two from each Play.
    EXPECT_EQ(updates, 5);
}

TEST_F(ControllerTest, ADisabledButtonCancelsTheTouchAndIgnoresTouchesUntilEnabled) {
    TouchButtonController* controller = MakeController();
    Button* button = controller->controlledButton.get();
    Step();
    Listen(*controller);
    Play({F({D(200, 200)})});
    // Disabled between frames 1 and 2, the button is cancelled by the next update. Frames 4 and 5
    // hold a whole tap that raises nothing. Frame 6 is idle after re-enabling, so the new tap
    // presses in frame 7.
    button->SetEnabled(false);
    Play({Wait(1), F({U(200, 200)}), F({D(200, 200)}), F({U(200, 200)})});
    button->SetEnabled(true);
    Play({Wait(1), F({D(200, 200)}), F({U(200, 200)})});
    EXPECT_THAT(events_, ElementsAre("1:down", "1:state", "2:up", "2:canceled", "7:down", "7:state", "8:click",
                                     "8:up", "8:state"));
}

TEST_F(ControllerTest, HeldFingersCountAtStartOrWhenEnabledInTheModesThatSaySo) {
    // The finger goes down before the controllers exist, so none of them sees the tap begin.
    Play({F({D(200, 200)})});
    TouchButtonController* atStartup = MakeController("AtStartup");
    atStartup->touchStartMode = ETouchStartMode::MustTapButDontNeedToAtStartup;
    TouchButtonController* whenEnabled = MakeController("WhenEnabled");
    whenEnabled->touchStartMode = ETouchStartMode::MustTapButDontNeedToWhenEnabled;
    // Disabled before its first step, it cannot take the held finger until SetEnabled(true), which
    // then presses without waiting for a frame.
    whenEnabled->SetEnabled(false);
    TouchButtonController* mustTap = MakeController("MustTap");
    Play({Wait(1)});
    EXPECT_TRUE(atStartup->controlledButton->Pressed());
    EXPECT_FALSE(whenEnabled->controlledButton->Pressed());
    whenEnabled->SetEnabled(true);
    EXPECT_TRUE(whenEnabled->controlledButton->Pressed());
    EXPECT_FALSE(mustTap->controlledButton->Pressed());
}

TEST_F(ControllerTest, ForceStartTakesAHeldFingerAtOnceWithoutATapOrAZone) {
    engine::Object::Create("Fingers")->AddComponent<TouchUsageManager>();
    // This zone covers (400, 700), where the finger will land; the zone of the controller made
    // next does not.
    TouchButtonController* other = MakeController("Other", {0, 0, 450, 800});
    TouchButtonController* controller = MakeController();
    // The finger is lifted outside this controller's zone, and in this mode that still clicks.
    controller->touchCancelationMode = ETouchCancelationMode::NeverCancel;
    Step();
    Listen(*controller);
    Play({F({D(400, 700, 4)})});
    EXPECT_TRUE(other->controlledButton->Pressed());
    // Passing true takes the finger away from the controller that holds it. Both changes are
    // complete on return, with no step between, and the events carry frame 2 because frame 1 has
    // already been played.
    controller->ForceStartTouch(4, true);
    EXPECT_FALSE(other->controlledButton->Pressed()) << "taken from the other controller";
    EXPECT_TRUE(controller->IsTouched());
    EXPECT_EQ(controller->StartTouchPosition(), glm::vec2(400, 700));
    // The next update tracks the swipe again before the end: a finger still at its start is no swipe.
    Play({F({U(400, 700, 4)})});
    controller->ForceStartTouch(5, false);  // not down: only the cancel step
    EXPECT_THAT(events_, ElementsAre("2:down", "2:state", "2:swipe:on", "2:swipe:off", "2:click", "2:up", "2:state"));
    EXPECT_FALSE(controller->IsTouched());
}

TEST_F(ControllerTest, ForceStartTakesAHeldMouseButtonOfTheFilter) {
    TouchButtonController* controller = MakeController();
    Step();
    Play({F({MouseDown(200, 200, 2)})});
    controller->ForceStartTouch(2, false);
    EXPECT_FALSE(controller->IsTouched()) << "button 2 is not in the filter";
    // Button 2 is still held from the first frame; widening the filter is enough for the forced
    // start to take it, with no new press.
    controller->clickFilter.mouseButtons = {0, 2};
    controller->ForceStartTouch(2, false);
    EXPECT_TRUE(controller->IsTouched());
    EXPECT_EQ(controller->CurrentTouchInfos().touchInstigator, ETouchInstigator::Mouse);
}

TEST_F(ControllerTest, ExcludedAndMissingZones) {
    TouchButtonController* controller = MakeController();
    auto* hole = controller->object().AddComponent<TouchZone_ScreenRectangle>();
    hole->screenRectangle = ScreenRectangle{{180, 180, 40, 40}};
    controller->touchZonesExcluded.push_back(hole);
    Step();
    // The point is both in the zone and in the hole, which spans 180 to 220; the exclusion wins.
    Play({F({D(200, 200)})});
    EXPECT_FALSE(controller->IsTouched()) << "in the hole";
    Play({F({U(200, 200)}), F({D(120, 120)}), F({U(120, 120)})});
    // The index outlasts the touch: it is read after the lift and would be -1 had no touch
    // started.
    EXPECT_EQ(controller->CurrentTouchIndex(), 0);

    // A zone entry that is missing contains every point.
    controller->touchZones = {nullptr};
    controller->touchZonesExcluded.clear();
    Play({F({D(440, 790)})});
    EXPECT_TRUE(controller->IsTouched());
    Play({F({U(440, 790)})});
    controller->touchZonesExcluded = {nullptr};
    Play({F({D(440, 790)})});
    EXPECT_FALSE(controller->IsTouched()) << "a missing excluded zone excludes everything";
}

TEST_F(ControllerTest, WithMultiTouchOffTheFirstFingerStandsInForMouseButtonZero) {
    TouchButtonController* controller = MakeController();
    Step();
    // The switch is static and shared with the other tests, so it is put back right after the
    // script, before the checks.
    TouchUtility::deactivateMultiTouch = true;
    Listen(*controller);
    Play({F({D(200, 200, 7)}), F({U(200, 200, 7)})});
    TouchUtility::deactivateMultiTouch = false;
    EXPECT_THAT(events_, ElementsAre("1:down", "1:state", "2:click", "2:up", "2:state"));
    // Finger 7 is reported as the mouse with button 0, not under its own id.
    EXPECT_EQ(controller->CurrentTouchInfos().touchInstigator, ETouchInstigator::Mouse);
    EXPECT_EQ(controller->CurrentTouchIndex(), 0);
}

TEST_F(ControllerTest, WithoutAButtonPositionsAndSwipesStillWork) {
    TouchButtonController* controller = MakeController();
    controller->controlledButton = nullptr;
    std::vector<bool> swipes;
    controller->onSwipe.AddListener([&](bool on) { swipes.push_back(on); });
    Step();
    Play({F({D(200, 200)}), F({M(200, 250)}), F({U(200, 250)})});
    EXPECT_EQ(swipes, (std::vector<bool>{true, false}));
    // Read after the lift: the start and the last position are kept, so the distance is still 250
    // - 200 = 50.
    EXPECT_FLOAT_EQ(controller->TouchDistanceFromStart(), 50);
}

TEST_F(ControllerTest, TheSortingLayerNameAndIdFollowEachOther) {
    TouchButtonController* controller = MakeController();
    EXPECT_EQ(engine::FindObject("TouchLayer"), nullptr);
    controller->SetTouchSortingLayerName("Popups");
    EXPECT_EQ(controller->TouchSortingLayerID(), -1) << "no layer of that name";
    ASSERT_NE(engine::FindObject("TouchLayer"), nullptr) << "made on first use";
    TouchLayer::AddLayerOnTop("Game");
    TouchLayer::AddLayerOnTop("Popups");
    // The name was set before its layer existed, so the ID has to be looked up again from it.
    // Layers are numbered from 0 in the order they are added, which makes Popups 1.
    controller->AccordTouchLayerIDToName();
    EXPECT_EQ(controller->TouchSortingLayerID(), 1);
    controller->SetTouchSortingLayerID(0);
    EXPECT_EQ(controller->TouchSortingLayerName(), "Game");
    controller->SetTouchSortingLayerID(3);
    EXPECT_EQ(controller->TouchSortingLayerName(), "");
}

}  // namespace
}  // namespace ButtonKit
