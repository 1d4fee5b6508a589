#include <gtest/gtest.h>

#include "engine/input/virtual_controls.h"
#include "input_fixture.h"

namespace engine {
namespace {

class AxesTest : public InputTest {
protected:
    static void Hold(const char* key, bool down, float dt = 0.1f) {
        Input::PushKey(key, down);
        Input::BeginFrame(dt);
    }
};

TEST_F(AxesTest, RawAxesFollowTheirKeys) {
    struct Case {
        std::vector<const char*> keys;
        float horizontal, vertical;
    };
    const std::vector<Case> cases{
        {{}, 0, 0},    {{"Left"}, -1, 0}, {{"D"}, 1, 0},        {{"Left", "Right"}, 0, 0},
        {{"W"}, 0, 1}, {{"Down"}, 0, -1}, {{"A", "S"}, -1, -1}, {{"Space"}, 0, 0},
    };
    for (const Case& c : cases) {
        Input::Reset();
        for (const char* key : c.keys) Input::PushKey(key, true);
        Input::BeginFrame();
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal) << c.keys.size();
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical) << c.keys.size();
    }
}

TEST_F(AxesTest, SmoothedAxisEasesInSnapsOnReversalAndFallsBack) {
    const float step = VirtualControls::kSensitivity * 0.1f;
    Hold("Right", true);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), step);
    Input::BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 2 * step);
    Input::BeginFrame(1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    Hold("Right", false);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f - VirtualControls::kGravity * 0.1f);

    Hold("Left", true);  // reversal starts from 0, not from the positive value
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -step);
    Input::BeginFrame(10.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
}

TEST_F(AxesTest, ButtonsMapToKeysAndMouse) {
    Input::PushMouseButton(0, true);
    Input::PushKey("Space", true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_FALSE(Input::GetButton("Submit"));

    Input::PushMouseButton(0, false);
    Input::PushKey("LeftControl", true);
    Input::PushKey("Escape", true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));
    EXPECT_TRUE(Input::GetButton("Fire1"));  // still held through LeftControl
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
}

TEST_F(AxesTest, UnknownNamesReadNothingAndAreLoggedOnce) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Input::GetAxis("Sideways"), 0.0f);
        EXPECT_FALSE(Input::GetButton("Fire9"));
        EXPECT_FALSE(Input::GetButtonDown("Fire9"));
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log_.Contains("Sideways"));
    EXPECT_TRUE(log_.Contains("Fire9"));
}

}  // namespace
}  // namespace engine
