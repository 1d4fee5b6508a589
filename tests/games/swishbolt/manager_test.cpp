/*
 * Checks the global side effects of creating a game manager: the registered instance, the render
 * width and multi-touch. The base manager changes the screen and input settings, and the normal
 * variant leaves them as they are.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "games/swishbolt/rules/game_manager.h"
#include "support/core_fixture.h"

namespace swishbolt {
namespace {

class ManagerTest : public engine::test::CoreTest {
protected:
    // Screen and input settings are static and outlive a test, so they are reset both before and
    // after each one.
    ManagerTest() {
        engine::Screen::Reset();
        engine::Input::SetMultiTouchEnabled(true);
    }
    ~ManagerTest() override {
        engine::Screen::Reset();
        engine::Input::SetMultiTouchEnabled(true);
    }
};

TEST_F(ManagerTest, TheVariantOnlyRegistersItself) {
    auto* manager = engine::Object::Create("Manager")->AddComponent<NormalGameManager>();
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(GameManager::NormalGameManagerInstance(), manager);
    EXPECT_EQ(engine::Screen::Width(), engine::Screen::WindowWidth());
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
}

TEST_F(ManagerTest, TheBaseSetsUpTheScreenAndTheInput) {
    auto* manager = engine::Object::Create("Manager")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), manager);
    // A plain base manager is the current instance but does not count as a normal one, so this
    // lookup stays null.
    EXPECT_FALSE(GameManager::NormalGameManagerInstance());
    EXPECT_LT(engine::Screen::Width(), engine::Screen::WindowWidth());
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    // Immediate destruction runs the cleanup before the next line, which expects the full width
    // back and the instance cleared.
    engine::DestroyImmediate(&manager->object());
    EXPECT_EQ(engine::Screen::Width(), engine::Screen::WindowWidth());
    EXPECT_FALSE(GameManager::Instance());
}

}  // namespace
}  // namespace swishbolt
