/*
 * Covers two small components that depend on another UI element. The toggle button listens to the
 * toggle on its object and passes changes to an override, until it is destroyed and its listener
 * goes. The colour slave has no listener; it copies its master's colour to the image on its own
 * object as frames run.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "support/core_fixture.h"
#include "toolkit/panelkit/toggle_button.h"
#include "toolkit/panelkit/ui_color_slave.h"

namespace PanelKit {
namespace {

class SoundToggle : public ToggleButton {
public:
    std::vector<bool> changes;
    int setUps = 0;

protected:
    void OnValueChange(bool value) override { changes.push_back(value); }
    void OnSetUp() override { ++setUps; }
};

class PanelComponentsTest : public engine::test::CoreTest {};

TEST_F(PanelComponentsTest, AToggleButtonHearsEveryChangeUntilDestroyed) {
    engine::Object* o = engine::Object::Create("Sound");
    auto* toggle = o->AddComponent<engine::ui::Toggle>();
    auto* button = o->AddComponent<SoundToggle>();
    EXPECT_EQ(button->Button(), toggle);
    EXPECT_EQ(button->setUps, 1);
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    // This changes the value without raising the event, so the list must still hold just the two
    // notified changes.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(button->changes, (std::vector<bool>{true, false}));
    engine::DestroyImmediate(button);
    EXPECT_EQ(toggle->ValueChanged().ListenerCount(), 0);

    auto* bare = engine::Object::Create("Bare")->AddComponent<SoundToggle>();
    EXPECT_EQ(bare->setUps, 1) << "set up even without a toggle";
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "no toggle on Bare"));
}

TEST_F(PanelComponentsTest, AColourSlaveTakesItsMastersColourAfterEveryFrame) {
    auto* master = engine::Object::Create("Master")->AddComponent<engine::ui::Image>();
    engine::Object* o = engine::Object::Create("Slave");
    auto* image = o->AddComponent<engine::ui::Image>();
    auto* slave = o->AddComponent<UiColorSlave>();
    slave->master = master;
    EXPECT_EQ(slave->Slave(), image);
    master->SetColor(engine::Color(1, 0, 0, 0.5f));
    // The new colour reaches the image through this step, alpha included.
    rt_.Step(0.02f);
    EXPECT_EQ(image->GetColor(), engine::Color(1, 0, 0, 0.5f));
    // Without a master the image keeps the last colour it copied, so the change to black must not
    // reach it.
    slave->master = nullptr;
    master->SetColor(engine::Color::Black());
    rt_.Step(0.02f);
    EXPECT_EQ(image->GetColor(), engine::Color(1, 0, 0, 0.5f));
}

}  // namespace
}  // namespace PanelKit
