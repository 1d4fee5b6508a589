/*
 * Presses kit buttons and checks the components that pass their events on: triggers, a bridge to a
 * UI button, an animator enforcer, a click logger and a hub that joins several inputs into one
 * button. The components are wired on an inactive object and activated afterwards, because they
 * hook up to their buttons at creation. Presses, releases and cancels take effect at once, while
 * holds and the enforcer need frames. Several tests destroy a component and press again to show
 * that it has stopped listening.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "toolkit/buttonkit/bridges/button_action_trigger.h"
#include "toolkit/buttonkit/bridges/button_debug_on_click.h"
#include "toolkit/buttonkit/bridges/button_hub_controller.h"
#include "toolkit/buttonkit/bridges/control_ui_button_with_button.h"
#include "toolkit/buttonkit/bridges/enforce_deactivate_state_when_button_not_interactable.h"
#include "touch_fixture.h"

namespace ButtonKit {
namespace {

class ButtonBridgesTest : public test::TouchTest {
protected:
    // Active from the start, so the button is ready before a bridge is wired to it.
    Button* MakeButton(const char* name) { return engine::Object::Create(name)->AddComponent<Button>(); }
    // A component of type T wired by `wire` before its creation hook, as a scene wires it.
    template <class T, class Wire>
    T* Make(const char* name, Wire wire) {
        engine::Object* o = engine::Object::Create(name);
        o->SetActive(false);
        T* t = o->AddComponent<T>();
        wire(*t);
        o->SetActive(true);
        return t;
    }
};

TEST_F(ButtonBridgesTest, EachTriggerForwardsItsOwnEventUntilDestroyed) {
    Button* button = MakeButton("Key");
    button->hold.holdDelay = 0.1f;
    std::vector<std::string> heard;
    // Generic because the four trigger types differ. The label is copied, since the parameter is
    // gone once wire returns, while the list and the button outlive the listeners' use of them.
    auto wire = [&](const char* label) {
        return [&, label](auto& t) {
            t.button = button;
            t.onEvent.AddListener([&heard, label] { heard.push_back(label); });
        };
    };
    Make<ButtonActionTrigger_OnDown>("Down", wire("down"));
    Make<ButtonActionTrigger_OnHold>("Hold", wire("hold"));
    Make<ButtonActionTrigger_OnUp>("Up", wire("up"));
    auto* click = Make<ButtonActionTrigger_OnClick>("Click", wire("click"));
    button->Press();
    Step(8);
    button->Release();
    // The frames before the release exceed the 0.1 s hold delay. On release the click comes before
    // the up.
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "hold", "click", "up"}));
    engine::DestroyImmediate(click);
    heard.clear();
    // No frame passes between press and release, so there is no hold, and the destroyed click
    // trigger stays silent while the others still report.
    button->Press();
    button->Release();
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

// The widget is pressed and released along with the button, and its click comes from the release.
// A cancel lifts it without one.
TEST_F(ButtonBridgesTest, AUIButtonFollowsTheButtonAsAPointerWould) {
    Button* button = MakeButton("Key");
    auto* ui = engine::Object::Create("Widget")->AddComponent<engine::ui::Button>();
    int clicks = 0;
    ui->Clicked().AddListener([&] { ++clicks; });
    Make<ControlUIButtonWithButton>("Bridge", [&](ControlUIButtonWithButton& c) {
        c.button = button;
        c.uiButton = ui;
    });
    button->Press();
    EXPECT_TRUE(ui->IsPressed());
    button->Release();
    EXPECT_FALSE(ui->IsPressed());
    EXPECT_EQ(clicks, 1);
    button->Press();
    button->Cancel();
    EXPECT_EQ(clicks, 1) << "a cancel is no click";
}

TEST_F(ButtonBridgesTest, ANonInteractableButtonsAnimatorIsBroughtToItsDisabledStateAndBack) {
    // Two states, each left by the trigger named after the other, so the animator's state shows
    // which trigger was used.
    auto controller = engine::AnimatorController::Create();
    controller->AddTrigger("Normal");
    controller->AddTrigger("Disabled");
    controller->AddState("Normal");
    controller->AddState("Disabled");
    controller->State("Normal")->AddTransition("Disabled").If("Disabled");
    controller->State("Disabled")->AddTransition("Normal").If("Normal");
    engine::Object* o = engine::Object::Create("Widget");
    auto* animator = o->AddComponent<engine::Animator>(controller);
    auto* ui = o->AddComponent<engine::ui::Button>();
    ui->SetTransition(engine::ui::Transition::Animation);
    Make<EnforceDeactivateStateWhenButtonNotInteractable>(
        "Enforcer", [&](EnforceDeactivateStateWhenButtonNotInteractable& e) { e.uiButton = ui; });
    Step();
    ASSERT_EQ(animator->GetCurrentStateInfo().name, "Normal");
    // The animator stands still from here: only the enforcer's zero-time updates move it.
    animator->SetEnabled(false);

    ui->SetInteractable(false);  // the button itself sends no trigger anywhere yet
    Step();
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Disabled") << "the enforcer set the trigger itself";
    Step();
    EXPECT_FALSE(animator->GetTrigger("Disabled")) << "not set again once there";

    // Now the button sends its trigger names to the animator itself. The animator is still
    // disabled, so it takes the enforcer's update to carry the trigger out.
    ui->SetTriggerSink([animator](const std::string& trigger) { animator->SetTrigger(trigger); });
    ui->SetInteractable(true);
    Step();
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Normal") << "the button's own trigger, applied at once";
}

// The logger is added to the button's own object, and the line carries that object's name.
TEST_F(ButtonBridgesTest, ADebugClickerLogsEveryClick) {
    Button* button = MakeButton("Fire");
    button->object().AddComponent<Button_Debug_OnClick>();
    button->Press();
    button->Release();
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Info, "On Click : Fire (ButtonKit::Button_Debug_OnClick)"));
}

// A hub with two real inputs and a null one between them, which the controller has to skip. The
// listeners count the hub's clicks and its cancelled state changes.
class ButtonHubTest : public ButtonBridgesTest {
protected:
    ButtonHubTest() {
        a_ = MakeButton("A");
        b_ = MakeButton("B");
        hub_ = MakeButton("Hub");
        hub_->onClick.AddListener([this] { ++clicks_; });
        hub_->onStateChange.AddListener([this](Button&, bool canceled) { cancels_ += canceled; });
        controller_ = Make<ButtonHubController>("Controller", [this](ButtonHubController& h) {
            h.controlledButton = hub_;
            h.inputButtons = {a_, nullptr, b_};
        });
    }
    // The listeners capture this fixture, so they are removed before its counters go; the base
    // fixture's teardown runs later and could otherwise still reach them.
    ~ButtonHubTest() override {
        hub_->onClick.RemoveAllListeners();
        hub_->onStateChange.RemoveAllListeners();
    }
    Button *a_, *b_, *hub_;
    ButtonHubController* controller_;
    int clicks_ = 0, cancels_ = 0;
};

// With A and B both down, releasing A changes nothing for the hub. The release of B, the last one,
// lifts it and gives the single click.
TEST_F(ButtonHubTest, StaysDownWhileAnyInputIsAndClicksOnceOnTheLastRelease) {
    a_->Press();
    EXPECT_TRUE(hub_->Pressed());
    b_->Press();
    a_->Release();
    EXPECT_TRUE(hub_->Pressed());
    EXPECT_EQ(clicks_, 0);
    b_->Release();
    EXPECT_FALSE(hub_->Pressed());
    EXPECT_EQ(clicks_, 1);
}

// How the last input ends decides how the hub ends: B's cancel is ignored while A holds, and A's
// cancel becomes one cancel and no click.
TEST_F(ButtonHubTest, ACancelledLastInputCancelsTheHub) {
    a_->Press();
    b_->Press();
    b_->Cancel();
    EXPECT_TRUE(hub_->Pressed()) << "A still holds it";
    a_->Cancel();
    EXPECT_FALSE(hub_->Pressed());
    EXPECT_EQ(cancels_, 1);
    EXPECT_EQ(clicks_, 0);
}

// Two ways of switching off: disabling the hub's button, which catches up on enabling, and
// deactivating the controller, which leaves the hub in its last state. The hub therefore stays
// down to the end, as nothing passes A's release on.
TEST_F(ButtonHubTest, ADeactivatedHubIgnoresItsInputsAndCatchesUpWhenItsButtonIsEnabled) {
    hub_->SetEnabled(false);
    a_->Press();
    EXPECT_FALSE(hub_->Pressed());
    hub_->SetEnabled(true);
    EXPECT_TRUE(hub_->Pressed()) << "its button's onEnable brings it up to date";
    controller_->object().SetActive(false);
    a_->Release();
    EXPECT_TRUE(hub_->Pressed());
    engine::DestroyImmediate(&controller_->object());
    a_->Press();
    a_->Release();
    EXPECT_TRUE(hub_->Pressed()) << "a destroyed hub listens no more";
}

// A toggle keeps its state after the press, so the input's release must not lift it as it would an
// ordinary button.
TEST_F(ButtonHubTest, AToggleHubIsLeftDownByARelease) {
    hub_->buttonType = EButtonType::ToggleButton;
    a_->Press();
    a_->Release();
    EXPECT_TRUE(hub_->Pressed());
}

}  // namespace
}  // namespace ButtonKit
