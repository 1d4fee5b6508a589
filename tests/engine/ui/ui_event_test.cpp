// Widget events drop the listeners whose owners are gone, also in the middle of a pass.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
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

}  // namespace
}  // namespace engine::ui
