/*
 * Exercises keyboard keys, mouse buttons, mouse position, screen size and acceleration as read
 * back through Input. Each test pushes events, calls BeginFrame to apply them, then polls. The
 * down and up queries are edges that last one frame, while GetKey and GetMouseButton stay true for
 * as long as the press does. The state belongs to the process, so the tests rely on the fixture's
 * reset on both sides of each one.
 */
#include <gtest/gtest.h>

#include "input_fixture.h"

namespace engine {
namespace {

class KeysMouseTest : public InputTest {};

TEST_F(KeysMouseTest, KeyDownHeldUpOverFrames) {
    Input::PushKey("Escape", true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::GetKey("Escape"));
    EXPECT_FALSE(Input::GetKeyUp("Escape"));

    Input::PushKey("Escape", true);  // key repeat from the desktop
    Input::BeginFrame();
    // The key is already held, so a repeated press must not raise a second down edge.
    EXPECT_FALSE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::GetKey("Escape"));

    Input::PushKey("Escape", false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp("Escape"));
    EXPECT_FALSE(Input::GetKey("Escape"));

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp("Escape"));
}

TEST_F(KeysMouseTest, KeyNamesIgnoreCase) {
    Input::PushKey("space", true);
    Input::PushKey("A", true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown("Space"));
    EXPECT_TRUE(Input::GetKey("a"));
    EXPECT_FALSE(Input::GetKey("Return"));
}

TEST_F(KeysMouseTest, PressAndReleaseInOneFrameShowAsTwoFrames) {
    Input::PushKey("Return", true);
    Input::PushKey("Return", false);
    Input::PushMouseButton(1, true);
    Input::PushMouseButton(1, false);
    // Both halves of each press are queued before this frame. The release is held back to the next
    // one, so code that polls once per frame still sees the press.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown("Return"));
    EXPECT_FALSE(Input::GetKeyUp("Return"));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp("Return"));
    EXPECT_FALSE(Input::GetKey("Return"));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(KeysMouseTest, MouseButtonsAndPosition) {
    Input::PushMouseMove(12, 34);
    Input::PushMouseButton(2, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::MousePosition(), glm::vec2(12, 34));
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_TRUE(Input::GetMouseButton(2));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Input::PushMouseMove(50, 60);
    Input::BeginFrame();
    EXPECT_EQ(Input::MousePosition(), glm::vec2(50, 60));
    EXPECT_FALSE(Input::GetMouseButtonDown(2));
    EXPECT_TRUE(Input::GetMouseButton(2));
}

TEST_F(KeysMouseTest, BadEventsAreLoggedAndDropped) {
    Input::PushMouseButton(7, true);
    Input::PushMouseButton(-1, true);
    Input::PushKey("", true);
    Input::BeginFrame();
    // One warning each for button 7, button -1 and the empty key name.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 3u);
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
}

TEST_F(KeysMouseTest, ScreenSizeRefusesNonPositive) {
    Input::SetScreenSize(1080, 1920);
    // The zero width refuses the whole call, so the valid height of 100 is not taken either.
    Input::SetScreenSize(0, 100);
    EXPECT_EQ(Input::ScreenWidth(), 1080);
    EXPECT_EQ(Input::ScreenHeight(), 1920);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1u);
}

TEST_F(KeysMouseTest, NoAccelerometerOnTheDesktop) {
    EXPECT_EQ(Input::Acceleration(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace engine
