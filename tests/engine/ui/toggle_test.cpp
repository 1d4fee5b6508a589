/*
 * Taps and sets three toggles that share a group, and checks which are on and what their listeners
 * heard. The group settles its starting state during the first frame, so the tests run a Step
 * before they look, and clear the log when they care only about later changes. Taps go through the
 * touch input, while direct calls cover changes made by code.
 */
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/toggle_group.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

class ToggleTest : public UiTest {
protected:
    // Option i is centred at y 200 - 200 * i from the canvas centre, which is screen y 600, 400
    // and 200. With no transition the check marks change alpha at once, so their alpha can be read
    // right after a tap.
    ToggleTest() {
        canvas = MakeCanvas(400, 800);
        group = Of(canvas).AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Image* body =
                ImageBox("Option" + std::to_string(i), &Of(canvas), {0, 200.0f - 200 * i}, {100, 100});
            Toggle* t = Of(body).AddComponent<Toggle>();
            Image* check = ImageBox("Check", &Of(body), {0, 0}, {40, 40});
            t->SetCheckGraphic(check);
            t->SetToggleTransition(ToggleTransition::None);
            t->SetGroup(group);
            t->ValueChanged().AddListener(
                [this, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(t);
            checks.push_back(check);
        }
    }
    // Screen centre of option i.
    static glm::vec2 At(int i) { return {200, 600.0f - 200 * i}; }
    std::vector<bool> States() const {
        std::vector<bool> s;
        for (Toggle* t : toggles) s.push_back(t->IsOn());
        return s;
    }

    Canvas* canvas;
    ToggleGroup* group;
    std::vector<Toggle*> toggles;
    std::vector<Image*> checks;
    // One entry per reported change, the option's index and its new state: "0-" means option 0
    // went off.
    std::vector<std::string> events;
};

TEST_F(ToggleTest, AGroupStartsWithOneOnAndKeepsOnlyOne) {
    Step();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    events.clear();
    Tap(At(2));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The option that loses its place reports before the one that takes it.
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_FLOAT_EQ(checks[0]->CurrentAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(checks[2]->CurrentAlpha(), 1.0f);
    // Tapping the one that is on keeps it on.
    Tap(At(2));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[1]});
}

TEST_F(ToggleTest, AllowingSwitchOffLetsTheLastOneGoOff) {
    // This must come before the first Step; otherwise the group would already have turned option 0
    // on.
    group->SetAllowSwitchOff(true);
    Step();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    Tap(At(1));
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    Tap(At(1));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, SettingWithoutNotifyStaysQuietButKeepsTheGroupRule) {
    Step();
    events.clear();
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // Option 0 was turned off by the group rule, and that change is silent too.
    EXPECT_TRUE(events.empty());
}

TEST_F(ToggleTest, AToggleLeavingItsGroupIsFree) {
    Step();
    toggles[1]->SetGroup(nullptr);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{true, true, false}));
    // Outside a group a tap can turn off a toggle that is on, which the group refuses its last
    // active member.
    Tap(At(1));
    EXPECT_FALSE(toggles[1]->IsOn());
    EXPECT_EQ(group->Toggles().size(), 2u);
}

TEST_F(ToggleTest, ADisabledToggleIgnoresTaps) {
    Step();
    toggles[1]->SetInteractable(false);
    Tap(At(1));
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace engine::ui
