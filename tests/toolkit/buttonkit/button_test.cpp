/*
 * Drives a button through presses, releases, cancels and waits, and compares the exact order of
 * the events it raises with an expected list. Recording listeners append one string per event to
 * the fixture's list, and the case table pairs a setup and a script with the strings that must
 * come out. Time passes only when a script steps frames of 1/64 s, so hold and repeat delays can
 * be checked to the frame. Two further tests read the timing fields directly and destroy a button
 * from inside its own handlers.
 */
#include "toolkit/buttonkit/button/button.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "touch_fixture.h"

namespace ButtonKit {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Events = std::vector<std::string>;

// Every event of the button, in order: "down", "toggle:1", "state", "state:canceled", ...
Events& Record(Button& button, Events& events) {
    // The listeners keep references to the list, so it has to outlive any event the button can
    // still raise.
    button.onDown.AddListener([&] { events.push_back("down"); });
    button.onUp.AddListener([&] { events.push_back("up"); });
    button.onClick.AddListener([&] { events.push_back("click"); });
    button.onHold.AddListener([&] { events.push_back("hold"); });
    button.onEnable.AddListener([&] { events.push_back("enable"); });
    button.onToggle.AddListener([&](bool on) { events.push_back(on ? "toggle:on" : "toggle:off"); });
    // This event carries its sender and whether a cancel caused the change, so the sender is
    // checked and the cancel goes into the recorded string.
    button.onStateChange.AddListener([&, b = &button](Button& sender, bool canceled) {
        EXPECT_EQ(&sender, b);
        events.push_back(canceled ? "state:canceled" : "state");
    });
    return events;
}

class ButtonTest : public test::TouchTest {
public:
    // For the scripts of the case tables.
    void Seconds(float s) { Step(static_cast<int>(s / kDt + 0.5f)); }
    // Public because the scripts reach the fixture through a ButtonTest reference, and C++ gives a
    // derived test class no access to protected members that way.
    void Frames(int n) { Step(n); }
    // Puts a label between events, so that an expected list can also pin the frame before or after
    // which an event came.
    void Marker(const std::string& text) { events_.push_back(text); }

protected:
    // The setup runs before the recording listeners are attached, so nothing it triggers is
    // recorded. An empty setup is skipped.
    Button* MakeButton(const std::function<void(Button&)>& setup = {}) {
        auto* button = engine::Object::Create("Button")->AddComponent<Button>();
        if (setup) setup(*button);
        Record(*button, events_);
        return button;
    }
    Events events_;
};

// One row of the event table: the setup changes the button's settings before recording, the script
// acts on it, and the recorded strings must equal the expected ones in order and number.
struct Case {
    const char* name;
    std::function<void(Button&)> setup;
    std::function<void(Button&, ButtonTest&)> script;
    Events expected;
};

TEST_F(ButtonTest, EventOrders) {
    const auto toggle = [](Button& b) { b.buttonType = EButtonType::ToggleButton; };
    const auto repeat = [](Button& b) { b.repeat.repeatButton = true; };
    // Seconds rounds to whole frames: 0.6 s is 38 frames (0.594 s) and 0.4 s is 26 (0.406 s), one
    // on each side of the hold time. When the hold cancels, "up" and "state:canceled" come before
    // "hold", and the later release adds nothing. A toggle button changes on presses, so its
    // release is silent.
    const Case cases[] = {
        {"tap", {}, [](Button& b, ButtonTest&) { b.Press(); b.Release(); }, {"down", "state", "click", "up", "state"}},
        {"pressed twice, down once", {}, [](Button& b, ButtonTest&) { b.Press(); b.Press(); b.Release(); },
         {"down", "state", "click", "up", "state"}},
        {"cancel", {}, [](Button& b, ButtonTest&) { b.Press(); b.Cancel(); }, {"down", "state", "up", "state:canceled"}},
        {"cancel or release while up", {}, [](Button& b, ButtonTest&) { b.Cancel(); b.Release(); }, {}},
        {"hold, then release",
         {},
         [](Button& b, ButtonTest& t) { b.Press(); t.Seconds(0.6f); b.Release(); },
         {"down", "state", "hold", "click", "up", "state"}},
        {"released before the hold", {}, [](Button& b, ButtonTest& t) { b.Press(); t.Seconds(0.4f); b.Release(); },
         {"down", "state", "click", "up", "state"}},
        {"the hold cancels",
         [](Button& b) { b.cancel.onHold = true; },
         [](Button& b, ButtonTest& t) { b.Press(); t.Seconds(0.6f); b.Release(); },
         {"down", "state", "up", "state:canceled", "hold"}},
        {"toggle: press, release, press",
         toggle,
         [](Button& b, ButtonTest&) { b.Press(); b.Release(); b.Press(); },
         {"down", "toggle:on", "state", "up", "toggle:off", "state"}},
        {"toggle: cancel", toggle, [](Button& b, ButtonTest&) { b.Press(); b.Cancel(); },
         {"down", "toggle:on", "state", "up", "toggle:off", "state:canceled"}},
        {"Toggle(bool) ignores the state",
         {},
         [](Button& b, ButtonTest&) { b.Toggle(true); b.Toggle(true); b.Toggle(false); b.Toggle(false); },
         {"down", "state", "down", "state", "click", "up", "state", "click", "up", "state"}},
        {"Toggle() flips", toggle, [](Button& b, ButtonTest&) { b.Toggle(); b.Toggle(); },
         {"down", "toggle:on", "state", "up", "toggle:off", "state"}},
        // 0.25 s is 16 frames; 0.05 s, frame permitting, 4 more.
        {"auto-repeat: after 0.25 s, then every 0.05 s",
         repeat,
         [](Button& b, ButtonTest& t) { b.Press(); t.Frames(15); t.Marker("15"); t.Frames(1); t.Marker("16");
             // Three frames after the first repeat are 0.047 s and four are 0.0625 s, so the next
             // repeat is due on frame 20, just ahead of the marker.
             t.Frames(4); t.Marker("20"); },
         {"down", "state", "15", "click", "up", "state", "down", "state", "16", "click", "up", "state", "down",
          "state", "20"}},
        {"disabled, it stands still",
         {},
         [](Button& b, ButtonTest& t) {
             // The two disabled seconds must not count towards the hold, and the 0.4 s after
             // enabling is too short to reach it, so only "enable" follows the press.
             b.Press(); b.SetEnabled(false); t.Seconds(2); b.SetEnabled(true); t.Seconds(0.4f);
         },
         {"down", "state", "enable"}},
        {"cancelled when disabled", [](Button& b) { b.cancel.onDisable = true; },
         [](Button& b, ButtonTest&) { b.Press(); b.SetEnabled(false); }, {"down", "state", "up", "state:canceled"}},
        {"paused time freezes the hold",
         {},
         [](Button& b, ButtonTest& t) { engine::Time::SetTimeScale(0); b.Press(); t.Seconds(2); },
         {"down", "state"}},
    };
    for (const Case& c : cases) {
        // The time scale is global and the paused case leaves it at 0, which would freeze the
        // timers of a case after it.
        engine::Time::SetTimeScale(1);
        events_.clear();
        Button* button = MakeButton(c.setup);
        events_.clear();  // the enable at creation
        c.script(*button, *this);
        EXPECT_THAT(events_, ElementsAreArray(c.expected)) << c.name;
        // Some scripts end with the button still down. Left alive, an auto-repeating one would add
        // its events to the next case's list.
        engine::DestroyImmediate(&button->object());
    }
    engine::Time::SetTimeScale(1);
}

TEST_F(ButtonTest, TimeHoldAndRepeatState) {
    Button* button = MakeButton([](Button& b) { b.repeat.repeatButton = true; });
    // The first repeat is moved out to 1 s, so that the hold is reached before a repeat starts a
    // new press.
    button->repeat.firstRepeatButtonDelay = 1;
    button->Press();
    EXPECT_TRUE(button->Pressed());
    Step(16);
    // Exact comparison works because 1/64 has an exact binary form: 16 frames add up to 0.25 with
    // no rounding.
    EXPECT_EQ(button->PressedTime(), 0.25f);
    // holdDuration is the time held so far, not the time needed for a hold.
    EXPECT_EQ(button->hold.holdDuration, 0.25f);
    EXPECT_FALSE(button->hold.IsHeld());
    Step(16);
    EXPECT_TRUE(button->hold.IsHeld());
    Step(32);  // the repeat fires at 1 s
    EXPECT_TRUE(button->repeat.repeating);
    EXPECT_FALSE(button->hold.IsHeld()) << "a repeat is a new press";
    EXPECT_EQ(button->PressedTime(), 0);
    Step();
    EXPECT_FALSE(button->repeat.repeating) << "only during the update in which it fired";
}

TEST_F(ButtonTest, AHandlerThatDestroysItsButtonEndsItsEvents) {
    Button* button = MakeButton();
    events_.clear();
    // Added after the recording listener. "down" is still recorded, but the "state" that normally
    // follows it must not be, because the press has to notice that its button is going away.
    button->onDown.AddListener([&] { engine::Destroy(&button->object()); });
    button->Press();
    EXPECT_THAT(events_, ElementsAre("down"));

    Button* other = MakeButton();
    events_.clear();
    // Here the component itself is destroyed at once, in the middle of the release: the "up" and
    // "state" that would follow "click" must not come.
    other->onClick.AddListener([&] { engine::DestroyImmediate(other); });
    other->Press();
    other->Release();
    EXPECT_THAT(events_, ElementsAre("down", "state", "click"));
    Step();
}

}  // namespace
}  // namespace ButtonKit
