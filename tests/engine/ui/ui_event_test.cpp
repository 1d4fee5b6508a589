// Widget events drop the listeners whose owners are gone, also in the middle of a pass.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

using ::testing::ElementsAre;

class UiEventTest : public UiTest {};

TEST_F(UiEventTest, AListenerIsDroppedWhenItsOwnerIsDestroyed) {
    Event<int> changed;
    Object* gone = Object::Create("Gone");
    Object* goneDuringThePass = Object::Create("GoneDuringThePass");
    Object* kept = Object::Create("Kept");
    std::vector<std::string> heard;
    changed.AddListener(*gone, [&](int) { heard.push_back("gone"); });
    changed.AddListener(*kept, [&](int) {
        heard.push_back("kept");
        DestroyImmediate(goneDuringThePass);
    });
    changed.AddListener(*goneDuringThePass, [&](int) { heard.push_back("gone during the pass"); });
    changed.AddListener([&](int) { heard.push_back("unowned"); });

    DestroyImmediate(gone);
    EXPECT_EQ(changed.ListenerCount(), 3);
    changed.Invoke(1);
    EXPECT_THAT(heard, ElementsAre("kept", "unowned"));
    EXPECT_EQ(changed.ListenerCount(), 2);
}

// An event that outlives scenes (a setting of a persistent profile) is seldom raised: it neither
// holds its gone listeners' owners nor gathers their callbacks while it waits.
TEST_F(UiEventTest, AnEventNeverRaisedHoldsNothingOfTheListenersWhoseOwnersWent) {
    Event<> changed;
    const long handles = Lifeline::Count();
    const auto captured = std::make_shared<int>(0);
    Object* gone = Object::Create("Gone");
    changed.AddListener(*gone, [captured] { ++*captured; });
    DestroyImmediate(gone);
    Step();  // its memory lives until the frame ends
    EXPECT_EQ(Lifeline::Count(), handles) << "no handle to the owner that went";

    Object* next = Object::Create("Next");
    changed.AddListener(*next, [] {});
    EXPECT_EQ(captured.use_count(), 1) << "the gone owner's callback went when the next one came";
    changed.Invoke();
    EXPECT_EQ(*captured, 0);
}

}  // namespace
}  // namespace engine::ui
