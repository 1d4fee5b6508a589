/*
 * Checks a button driven by named key mappings instead of a finger. The fixture builds a keyboard
 * scheme in which Space serves the name Jump and X serves Fire, gives both names to one
 * controller, and counts the button's down and click events. The tests then press and release keys
 * and read the button's state, stepping frames where a change needs an update to arrive.
 */
#include "toolkit/buttonkit/input/key_button_controller.h"

#include <gtest/gtest.h>

#include "input_mapping_fixture.h"
#include "toolkit/buttonkit/input/input_button_mapping_key_code.h"

namespace ButtonKit::test {
namespace {

class KeyButtonTest : public InputMappingTest {
protected:
    KeyButtonTest() {
        auto* space = Mapping<InputButtonMapping_KeyCode>([](InputButtonMapping_KeyCode& m) { m.keyCode = "Space"; });
        auto* x = Mapping<InputButtonMapping_KeyCode>([](InputButtonMapping_KeyCode& m) { m.keyCode = "X"; });
        Manager({Scheme("Keyboard", {List("Jump", {space}), List("Fire", {x})})});
        InputManager::ActivateScheme("Keyboard", true);
        engine::Object* o = engine::Object::Create("Jump");
        // The object stays inactive until the button and the names are set, so the controller is
        // not enabled half wired.
        o->SetActive(false);
        button_ = o->AddComponent<Button>();
        controller_ = o->AddComponent<KeyButtonController>();
        controller_->controlledButton = button_;
        // These are the list names of the scheme, not key codes: Jump is reached through Space,
        // Fire through X.
        controller_->keys = {"Jump", "Fire"};
        o->SetActive(true);
        button_->onDown.AddListener([this] { ++downs_; });
        button_->onClick.AddListener([this] { ++clicks_; });
    }
    // The teardown disables the controller, which cancels the button: nobody here may hear it.
    ~KeyButtonTest() override {
        button_->onDown.RemoveAllListeners();
        button_->onClick.RemoveAllListeners();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt_.Step(0.02f);
    }

    Button* button_;
    KeyButtonController* controller_;
    int downs_ = 0, clicks_ = 0;
};

TEST_F(KeyButtonTest, AKeyHeldForFramesPressesOnceAndClicksOnceOnRelease) {
    Press("Space", true);
    Step(10);
    EXPECT_TRUE(button_->Pressed());
    EXPECT_EQ(downs_, 1);
    EXPECT_EQ(clicks_, 0);
    Press("Space", false);
    EXPECT_FALSE(button_->Pressed());
    EXPECT_EQ(clicks_, 1);
}

TEST_F(KeyButtonTest, TheButtonStaysDownWhileAnyOfItsNamesIsHeld) {
    Press("Space", true);
    Press("X", true);
    // Releasing one key must not click while another name still holds the button; the single click
    // comes with the last release.
    Press("Space", false);
    EXPECT_TRUE(button_->Pressed()) << "Fire still holds it";
    Press("X", false);
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(downs_, 1);
}

TEST_F(KeyButtonTest, AToggleButtonReleasedByTheKeysStaysDown) {
    button_->buttonType = EButtonType::ToggleButton;
    Press("Space", true);
    Press("Space", false);
    EXPECT_TRUE(button_->Pressed());
}

TEST_F(KeyButtonTest, DisablingTheControllerOrItsButtonCancelsThePress) {
    Press("Space", true);
    controller_->SetEnabled(false);
    EXPECT_FALSE(button_->Pressed());
    EXPECT_FALSE(controller_->buttonEnabled);
    controller_->SetEnabled(true);
    Press("Space", false);
    Press("Space", true);
    EXPECT_TRUE(button_->Pressed());

    button_->SetEnabled(false);
    // The effect of disabling the button is read after a frame, whereas disabling the controller
    // above shows at once.
    Step();
    EXPECT_FALSE(button_->Pressed()) << "cancelled when its button is disabled";
    EXPECT_EQ(clicks_, 0);
    button_->SetEnabled(true);
    Step(3);
    EXPECT_FALSE(button_->Pressed()) << "the key is held, not pressed anew";
    Press("Space", false);
    Press("Space", true);
    EXPECT_TRUE(button_->Pressed());
}

}  // namespace
}  // namespace ButtonKit::test
