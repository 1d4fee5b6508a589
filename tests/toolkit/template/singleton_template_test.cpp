/*
 * Checks that the first component of a singleton class takes the class's slot and that a later one
 * is refused with a warning and loses its whole object. Destroying the holder empties the slot.
 * The edit-mode class follows the same rule with a slot of its own.
 */
#include "toolkit/template/singleton_template.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "support/core_fixture.h"

namespace Template {
namespace {

class SingletonTemplateTest : public engine::test::CoreTest {};

TEST_F(SingletonTemplateTest, TheFirstRegistersALaterOneIsRefusedWithItsObject) {
    auto* first = engine::Object::Create("First")->AddComponent<SingletonTemplate>();
    engine::Object::Create("Second")->AddComponent<SingletonTemplate>();
    EXPECT_EQ(SingletonTemplate::Instance(), first);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "A singleton can only be instantiated once!"));
    // The refused object is looked for after a frame has run, which gives a delayed destruction
    // time to happen.
    rt_.Step(0.1f);
    EXPECT_EQ(engine::FindObject("Second"), nullptr);
    EXPECT_EQ(SingletonTemplate_EditMode::Instance(), nullptr) << "each class has its own slot";
    engine::DestroyImmediate(&first->object());
    EXPECT_EQ(SingletonTemplate::Instance(), nullptr);
}

TEST_F(SingletonTemplateTest, TheEditModeOneKeepsTheSameRule) {
    auto* first = engine::Object::Create("First")->AddComponent<SingletonTemplate_EditMode>();
    engine::Object::Create("Second")->AddComponent<SingletonTemplate_EditMode>();
    rt_.Step(0.1f);
    EXPECT_EQ(SingletonTemplate_EditMode::Instance(), first);
    EXPECT_EQ(engine::FindObject("Second"), nullptr);
}

}  // namespace
}  // namespace Template
