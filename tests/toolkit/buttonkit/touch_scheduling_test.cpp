/*
 * Scripts fingers over full-screen buttons and checks which of them react when several could take
 * the same touch. A test creates the services it wants, then the controllers, and runs one frame
 * before the first touch so that the controllers are registered by then. After that, a queued
 * finger event takes effect in the next frame: the scheduler visits its controllers in sorted
 * order, and the registry tells later ones whether an earlier one holds the finger exclusively.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "toolkit/buttonkit/touch/touch_button_controller.h"
#include "toolkit/buttonkit/touch/touch_controller_scheduler.h"
#include "toolkit/buttonkit/touch/touch_layer.h"
#include "toolkit/buttonkit/touch/touch_usage_manager.h"
#include "toolkit/buttonkit/zones/touch_zone_screen_rectangle.h"
#include "touch_fixture.h"

namespace ButtonKit {
namespace {

class SchedulingTest : public test::TouchTest {
protected:
    SchedulingTest() { MakeOrthographicCamera(); }

    // Both services share one object, so a test can remove them together by its name; a false flag
    // leaves that service out.
    void MakeServices(bool scheduler = true, bool registry = true) {
        engine::Object* o = engine::Object::Create("TouchServices");
        if (scheduler) o->AddComponent<TouchControllerScheduler>();
        if (registry) o->AddComponent<TouchUsageManager>();
    }
    // Over the whole screen.
    TouchButtonController* MakeController(const std::string& name, int order, ETouchUsageMode usage) {
        engine::Object* o = engine::Object::Create(name);
        auto* controller = o->AddComponent<TouchButtonController>();
        controller->controlledButton = o->AddComponent<Button>();
        controller->SetTouchSortingOrder(order);
        controller->touchUsageMode = usage;
        return controller;
    }
    static bool Pressed(const TouchButtonController* c) { return c->controlledButton->Pressed(); }
    void Tap(glm::vec2 at, int finger = 0) {
        Down(at, finger);
        Step();
        Up(at, finger);
        Step();
    }
};

TEST_F(SchedulingTest, ANewFingerGoesFirstToTheGreatestOrder) {
    struct Case {
        const char* name;
        ETouchUsageMode usage;
        bool lowPressed;
    } cases[] = {
        {"exclusive: only the order-5 button", ETouchUsageMode::UseTouchExclusively, false},
        {"shared: both buttons", ETouchUsageMode::DontUseTouchExclusively, true},
    };
    for (const Case& c : cases) {
        // The previous case ends with its finger still down; the reset drops it so that the next
        // press is a new touch.
        engine::Input::Reset();
        MakeServices();
        // Registered low first: the order comes from the sort, not the registration.
        TouchButtonController* low = MakeController("Low", 1, c.usage);
        TouchButtonController* high = MakeController("High", 5, c.usage);
        Step();
        EXPECT_TRUE(low->ManagedByScheduler());
        Down({200, 200});
        Step();
        EXPECT_TRUE(Pressed(high)) << c.name;
        EXPECT_EQ(Pressed(low), c.lowPressed) << c.name;
        const auto& listed = TouchControllerScheduler::Instance()->Controllers();
        ASSERT_EQ(listed.size(), 2u);
        EXPECT_EQ(listed[0].get(), high);
        // Removed at once, not at the end of a frame: a scheduler still alive would make the next
        // case's one a duplicate.
        for (const char* name : {"Low", "High", "TouchServices"}) engine::DestroyImmediate(engine::FindObject(name));
    }
}

// Three buttons share finger 0 with orders 5, 1 and 0, and the middle one cancels when it ends.
// The pass runs from the greatest order down, so what the cancel can reach depends on whether the
// button above has already finished in that frame.
TEST_F(SchedulingTest, AReleaseCancelsTheSharersOfGreaterOrderOnly) {
    MakeServices();
    TouchButtonController* above = MakeController("Above", 5, ETouchUsageMode::DontUseTouchExclusively);
    TouchButtonController* releaser = MakeController("Releaser", 1, ETouchUsageMode::CancelOtherTouchOnRelease);
    TouchButtonController* below = MakeController("Below", 0, ETouchUsageMode::DontUseTouchExclusively);
    std::vector<std::string> heard;
    // A state change is reported for the press and again for the end, so an ordinary click logs
    // "above" twice.
    above->controlledButton->onStateChange.AddListener(
        [&](Button&, bool canceled) { heard.push_back(canceled ? "above canceled" : "above"); });
    below->controlledButton->onClick.AddListener([&] { heard.push_back("below clicked"); });
    releaser->controlledButton->onClick.AddListener([&] { heard.push_back("releaser clicked"); });
    Step();
    Down({200, 200});
    Step();
    ASSERT_TRUE(Pressed(above) && Pressed(releaser) && Pressed(below));
    Up({200, 200});
    Step();
    // The scheduler updates "above" first: it has already clicked when the releaser ends.
    EXPECT_EQ(heard, (std::vector<std::string>{"above", "above", "releaser clicked", "below clicked"}));

    // A releaser that ends while the finger is still down takes it from the sharer of greater order.
    releaser->touchEndMode = ETouchEndMode::EndOnHold;
    // At 1/64 s a frame, 0.1 s is 6.4 frames, so the hold is complete after seven; the ten frames
    // run below go past it without lifting the finger.
    releaser->hold.minimumHoldDuration = 0.1f;
    heard.clear();
    Down({200, 200});
    Step(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"above", "above canceled", "releaser clicked"}));
    EXPECT_FALSE(Pressed(above));
    EXPECT_TRUE(Pressed(below));
}

TEST_F(SchedulingTest, TheRegistryKeepsAFingerOnlyWhileItIsUsed) {
    MakeServices();
    TouchButtonController* a = MakeController("A", 2, ETouchUsageMode::UseTouchExclusively);
    TouchButtonController* b = MakeController("B", 1, ETouchUsageMode::DontUseTouchExclusively);
    Step();
    Down({200, 200}, 3);
    Step();
    const TouchUsageManager& registry = *TouchUsageManager::Instance();
    EXPECT_TRUE(TouchUsageManager::IsTouchUsedExclusively(3));
    // The finger is recorded twice, as exclusive and under its user; the release must clear both
    // records.
    EXPECT_TRUE(registry.UsedTouches().ContainsValue(3, a));
    EXPECT_FALSE(Pressed(b)) << "the finger was taken exclusively first";
    Up({200, 200}, 3);
    Step();
    EXPECT_FALSE(TouchUsageManager::IsTouchUsedExclusively(3));
    EXPECT_TRUE(registry.UsedTouches().empty());
    EXPECT_TRUE(registry.UsedExclusivelyTouches().empty());

    // A disabled controller gives its finger back.
    Down({200, 200}, 3);
    Step();
    // No frame runs between this call and the check, so the finger has to be given back inside the
    // disabling itself.
    a->SetEnabled(false);
    EXPECT_FALSE(TouchUsageManager::IsTouchUsedExclusively(3));
}

// Exclusive use depends on the registry: with none to record A's claim, B presses on the same
// finger. The static query must also cope with having no instance, and answers false.
TEST_F(SchedulingTest, WithoutServicesEachControllerUpdatesItselfAndNothingIsExclusive) {
    TouchButtonController* a = MakeController("A", 2, ETouchUsageMode::UseTouchExclusively);
    TouchButtonController* b = MakeController("B", 1, ETouchUsageMode::UseTouchExclusively);
    Step();
    EXPECT_FALSE(a->ManagedByScheduler());
    Down({200, 200});
    Step();
    EXPECT_TRUE(Pressed(a));
    EXPECT_TRUE(Pressed(b));
    EXPECT_FALSE(TouchUsageManager::IsTouchUsedExclusively(0));
}

TEST_F(SchedulingTest, ControllersOnInactiveObjectsAreSkippedAndAGoneSchedulerHandsBackTheUpdates) {
    MakeServices(true, false);
    TouchButtonController* a = MakeController("A", 0, ETouchUsageMode::UseTouchExclusively);
    Step();
    a->object().SetActive(false);
    a->object().SetActive(true);  // the enable step, but the scheduler keeps it
    a->SetEnabled(false);         // its own flag is not read by the scheduler
    Tap({200, 200});
    // The index still reads 0 after the tap is over, which shows that finger 0 reached the
    // controller while its flag was off.
    EXPECT_EQ(a->CurrentTouchIndex(), 0) << "updated while disabled";
    a->SetEnabled(true);

    engine::DestroyImmediate(engine::FindObject("TouchServices"));
    Down({200, 200});
    Step();
    EXPECT_TRUE(Pressed(a)) << "it updates itself";
}

TEST_F(SchedulingTest, AControllerDestroyedDuringThePassIsSkipped) {
    MakeServices();
    TouchButtonController* first = MakeController("First", 2, ETouchUsageMode::DontUseTouchExclusively);
    TouchButtonController* second = MakeController("Second", 1, ETouchUsageMode::DontUseTouchExclusively);
    TouchButtonController* late = nullptr;
    // The press is raised during First's turn (order 2), before Second (order 1) has had its own.
    // The pass must therefore survive the loss of an entry it has yet to visit and a new entry
    // whose order, 3, belongs in front.
    first->controlledButton->onDown.AddListener([&] {
        engine::DestroyImmediate(&second->object());
        late = MakeController("Late", 3, ETouchUsageMode::DontUseTouchExclusively);
    });
    Step();
    Down({200, 200});
    Step();
    // Looked up by name, since the pointer to Second now dangles.
    EXPECT_EQ(engine::FindObject("Second"), nullptr);
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(Pressed(late)) << "registered during the pass: it waits for its first frame";
    Step();
    EXPECT_EQ(TouchControllerScheduler::Instance()->Controllers().size(), 2u);
}

TEST_F(SchedulingTest, ASecondServiceIsRemovedWithAWarning) {
    MakeServices();
    engine::Object* copy = engine::Object::Create("Copy");
    copy->AddComponent<TouchControllerScheduler>();
    // The duplicate's whole object is marked to go but lasts until the frame run further down.
    EXPECT_TRUE(copy->IsDestroyRequested());
    engine::Object* registryCopy = engine::Object::Create("RegistryCopy");
    registryCopy->AddComponent<TouchUsageManager>();
    EXPECT_TRUE(registryCopy->IsDestroyRequested());
    // MakeServices adds no TouchLayer, so this static lookup has to bring the first one into being
    // for LayerCopy to count as the second. An unknown name gives -1.
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("Anything"), -1);
    engine::Object* layerCopy = engine::Object::Create("LayerCopy");
    layerCopy->AddComponent<TouchLayer>();
    EXPECT_TRUE(layerCopy->IsDestroyRequested());
    size_t warnings = 0;
    for (const engine::LogEntry& e : capture_.Entries())
        if (e.level == engine::LogLevel::Warning && e.text == "A singleton can only be instantiated once!") ++warnings;
    EXPECT_EQ(warnings, 3u);
    Step();
    EXPECT_EQ(engine::FindObject("Copy"), nullptr);
    EXPECT_NE(TouchControllerScheduler::Instance(), nullptr);
}

TEST_F(SchedulingTest, LayersOrderBeforeTheSortingOrder) {
    MakeServices();
    // A layer's id is its position from the bottom: Game is 0 and Popups 1 after two calls, then
    // Game moves up and Popups drops to 0.
    TouchLayer::AddLayerOnTop("Game");
    TouchLayer::AddLayerOnTop("Popups");
    TouchLayer::AddLayerOnTop("Game");  // moved to the top
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("Popups"), 0);
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("Game"), 1);
    EXPECT_EQ(TouchLayer::TouchLayerIDToName(-1), "");

    // Object and layer names are crossed here: Popup is on Game (id 1) with order 0, Board on
    // Popups (id 0) with order 100. Comparing orders first would give the finger to Board.
    TouchButtonController* popup = MakeController("Popup", 0, ETouchUsageMode::UseTouchExclusively);
    popup->SetTouchSortingLayerName("Game");
    TouchButtonController* board = MakeController("Board", 100, ETouchUsageMode::UseTouchExclusively);
    board->SetTouchSortingLayerName("Popups");
    Step();
    Down({200, 200});
    Step();
    EXPECT_TRUE(Pressed(popup)) << "layer 1 goes before layer 0 whatever the order";
    EXPECT_FALSE(Pressed(board));

    // Removing the bottom layer shifts Game from 1 to 0, so an id holds only until the layers
    // change.
    TouchLayer::RemoveLayer("Popups");
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("Game"), 0);
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("Popups"), -1);
}

}  // namespace
}  // namespace ButtonKit
