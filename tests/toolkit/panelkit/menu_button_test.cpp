/*
 * Checks that a menu button finds the button on its own object, passes each press to the click
 * override, and removes its listener when destroyed.
 */
#include "toolkit/panelkit/menu_button.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "support/core_fixture.h"

namespace PanelKit {
namespace {

class CountingButton : public MenuButton {
public:
    int clicks = 0;

protected:
    void OnClick() override { ++clicks; }
};

class MenuButtonTest : public engine::test::CoreTest {};

TEST_F(MenuButtonTest, EveryClickOfItsButtonRunsTheOverride) {
    engine::Object* o = engine::Object::Create("Play");
    // The button is added first so that it is there to be found when the menu component is
    // created.
    auto* button = o->AddComponent<engine::ui::Button>();
    auto* menu = o->AddComponent<CountingButton>();
    EXPECT_EQ(menu->Button(), button);
    ASSERT_TRUE(button->Press());
    ASSERT_TRUE(button->Press());
    EXPECT_EQ(menu->clicks, 2);
}

TEST_F(MenuButtonTest, LetsGoOfTheButtonWhenDestroyedAndSaysWhenThereIsNone) {
    engine::Object* o = engine::Object::Create("Play");
    auto* button = o->AddComponent<engine::ui::Button>();
    engine::DestroyImmediate(o->AddComponent<CountingButton>());
    EXPECT_EQ(button->Clicked().ListenerCount(), 0);

    // With no button on the object, creating the component is enough to log the warning, which
    // names the object.
    engine::Object::Create("Bare")->AddComponent<CountingButton>();
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "no button on Bare"));
}

}  // namespace
}  // namespace PanelKit
