/*
 * Checks how an activator turns a selected index into on and off states for groups of objects,
 * controllers and components. The fixture builds three groups that share one banner and give the
 * first an inverse list, then reads the results back as strings of three digits, cover first.
 * Writing an index runs a pass over the groups only if its clamped value differs from the stored
 * one; ForceReset runs the pass regardless. Creation also applies the index, unless the scene is
 * marked as baked.
 */
#include "toolkit/activationkit/activator.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activation_fixture.h"

namespace ActivationKit {
namespace {

using test::Panel;

// A component to enable and disable.
class Lamp : public engine::Component {};

class ActivatorTest : public test::ActivationTest {
protected:
    // Three screens (cover, play, game over), each an object, a panel and a lamp; a shared banner
    // object in play and game over; a hint shown by the inverse list of the cover.
    ActivatorTest() {
        // Everything starts switched on, so a 0 read back later means the activator turned that
        // item off.
        for (const char* name : {"Cover", "Play", "GameOver"}) {
            screens_.push_back(engine::Object::Create(name));
            panels_.push_back(MakePanel(std::string(name) + "Panel", true));
            lamps_.push_back(engine::Object::Create(std::string(name) + "Lamp")->AddComponent<Lamp>());
        }
        banner_ = engine::Object::Create("Banner");
        hint_ = engine::Object::Create("Hint");
    }

    Activator* MakeActivator(int selectedIndex, bool baked = false, bool animate = false) {
        return Make<Activator>("Screens", [&](Activator& a) {
            a.selectedIndex = selectedIndex;
            a.groupStatesBaked = baked;
            a.animateIndex = animate;
            for (int i = 0; i < 3; ++i) {
                ActivationGroup g;
                // The null entries here and in the other lists stand for empty scene slots, which
                // a pass has to skip.
                g.objects = {screens_[i], nullptr};
                g.activationControllers = {panels_[i], nullptr};
                g.components = {lamps_[i]};
                // Play and game over both list the banner, so hiding one group while showing the
                // other touches the same object twice.
                if (i > 0) g.objects.push_back(banner_);
                if (i == 0) g.objectsToDeactivate = {hint_, nullptr};
                a.activationGroups.push_back(g);
            }
        });
    }
    // Which of the three screens, panels and lamps are on, as "101".
    std::string Screens() const {
        std::string s;
        for (int i = 0; i < 3; ++i) s += screens_[i]->ActiveSelf() ? '1' : '0';
        return s;
    }
    std::string Panels() const {
        std::string s;
        for (int i = 0; i < 3; ++i) s += panels_[i]->Active() ? '1' : '0';
        return s;
    }
    std::string Lamps() const {
        std::string s;
        for (int i = 0; i < 3; ++i) s += lamps_[i]->Enabled() ? '1' : '0';
        return s;
    }

    std::vector<engine::Object*> screens_;
    std::vector<Panel*> panels_;
    std::vector<Lamp*> lamps_;
    engine::Object* banner_;
    engine::Object* hint_;
};

TEST_F(ActivatorTest, TheSelectedGroupIsShownAndTheOthersHidden) {
    Activator* activator = MakeActivator(0);
    EXPECT_EQ(Screens(), "100") << "applied at creation: the scene did not bake it";
    EXPECT_EQ(Panels(), "100");
    EXPECT_EQ(Lamps(), "100");
    EXPECT_FALSE(banner_->ActiveSelf());
    EXPECT_FALSE(hint_->ActiveSelf());

    activator->SetSelectedIndex(1);
    EXPECT_EQ(Screens(), "010");
    EXPECT_EQ(Panels(), "010");
    EXPECT_EQ(Lamps(), "010");
    EXPECT_TRUE(banner_->ActiveSelf());
    EXPECT_TRUE(hint_->ActiveSelf()) << "the cover is hidden, so its inverse list is on";

    // Group 1 is hidden and group 2 shown in this pass. The banner belongs to both, and being in
    // the shown group must win whatever the order.
    activator->SetSelectedIndex(2);
    EXPECT_EQ(Screens(), "001");
    EXPECT_TRUE(banner_->ActiveSelf()) << "listed by both play and game over: left on";

    activator->SetSelectedIndex(0);
    EXPECT_FALSE(hint_->ActiveSelf());
    EXPECT_FALSE(banner_->ActiveSelf());
}

TEST_F(ActivatorTest, WritingTheClampedCurrentIndexDoesNothing) {
    Activator* activator = MakeActivator(0);
    screens_[1]->SetActive(true);  // by hand: a write that changes nothing will not undo it
    activator->SetSelectedIndex(0);
    // -1 clamps to 0, which equals the stored index, so no pass runs and the second screen stays
    // on.
    activator->SetSelectedIndex(-1);
    EXPECT_EQ(activator->SelectedIndex(), 0) << "-1 clamps to 0";
    EXPECT_EQ(Screens(), "110");
}

TEST_F(ActivatorTest, AnIndexOutOfRangeIsStoredAndShowsNoGroup) {
    Activator* activator = MakeActivator(1);
    // The clamped value, 2, is used only for comparison with the stored 1. As they differ, the raw
    // 5 is stored, and since no group has that index all of them are hidden.
    activator->SetSelectedIndex(5);
    EXPECT_EQ(activator->SelectedIndex(), 5);
    EXPECT_EQ(Screens(), "000");
    EXPECT_EQ(Panels(), "000");
    activator->SetSelectedIndex(2);  // 2 against the stored 5
    EXPECT_EQ(Screens(), "001");
    // Here the clamped 2 equals the stored 2, so 7 is not stored, unlike the 5 above.
    activator->SetSelectedIndex(7);  // clamps to 2: ignored
    EXPECT_EQ(activator->SelectedIndex(), 2);
    EXPECT_EQ(activator->ClampIndex(-3), 0);
    EXPECT_EQ(activator->ClampIndex(9), 2);
}

TEST_F(ActivatorTest, ABakedSceneKeepsItsStatesUntilTheIndexIsWritten) {
    // Creation corrects the index from -1 to 0 but applies nothing when baked, so all three
    // screens keep the state they were built with.
    Activator* activator = MakeActivator(-1, true);
    EXPECT_EQ(activator->SelectedIndex(), 0) << "clamped at creation";
    EXPECT_EQ(Screens(), "111");
    Step(3);
    EXPECT_EQ(Screens(), "111");
    // Writing 0 would be ignored as equal to the current index; ForceReset applies it anyway.
    activator->ForceReset();
    EXPECT_EQ(Screens(), "100");
}

TEST_F(ActivatorTest, TheIndexFollowsTheFloorOfTheAnimatedValue) {
    Activator* activator = MakeActivator(0, false, true);
    activator->animatedIndex = 1.7f;
    // Assigning the field has no effect by itself. The value is read in the next frame, where 1.7
    // gives index 1, or at once by ForceUpdate.
    EXPECT_EQ(activator->SelectedIndex(), 0);
    Step();
    EXPECT_EQ(activator->SelectedIndex(), 1);
    EXPECT_EQ(Screens(), "010");
    activator->animatedIndex = 2.0f;
    activator->ForceUpdate();
    EXPECT_EQ(activator->SelectedIndex(), 2);
}

TEST_F(ActivatorTest, ForcedActivationTouchesOneGroup) {
    Activator* activator = MakeActivator(0);
    // Group 2 goes on without hiding group 0 and without changing the selection, which is why
    // ForceReset later returns to "100".
    activator->ForceActive(2);
    EXPECT_EQ(Screens(), "101");
    // Indices outside the groups are ignored here, not clamped: clamping -1 and 3 would hit real
    // groups.
    activator->ForceActive(3);
    activator->ForceActive(-1);
    EXPECT_EQ(Screens(), "101");
    activator->ForceReset();
    EXPECT_EQ(Screens(), "100");
    EXPECT_EQ(Panels(), "100");
}

TEST_F(ActivatorTest, AGroupContainsWhatItsOwnListsHold) {
    Activator* activator = MakeActivator(0);
    const ActivationGroup& play = activator->activationGroups[1];
    EXPECT_TRUE(play.Contains(panels_[1]));
    EXPECT_FALSE(play.Contains(panels_[0]));
    EXPECT_TRUE(play.Contains(banner_));
    // The cast picks the overload for components.
    EXPECT_TRUE(play.Contains(static_cast<engine::Component*>(lamps_[1])));
    EXPECT_FALSE(activator->activationGroups[0].Contains(hint_)) << "inverse lists are not searched";
    // The group's object list does hold a null entry, yet a search for null must not match it.
    EXPECT_FALSE(play.Contains(static_cast<engine::Object*>(nullptr)));
}

TEST_F(ActivatorTest, AHandlerThatEditsTheGroupsMidPassIsSafe) {
    Activator* activator = MakeActivator(0);
    panels_[1]->onActiveChange.AddListener([&](ActivationControllerBase&) {
        // This runs while the activator is in the middle of its pass. Clearing and resizing
        // destroys the groups being applied, so a pass that walked the live vector would be left
        // with dangling references.
        activator->activationGroups.clear();
        activator->activationGroups.resize(8);
    });
    activator->SetSelectedIndex(1);
    EXPECT_EQ(Screens(), "010") << "the pass ran on the groups it started with";
}

}  // namespace
}  // namespace ActivationKit
