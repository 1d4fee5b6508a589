/*
 * Checks how keys, mouse, touches and replays turn into named axes and buttons, both the defaults
 * and those defined through Settings. Tests push raw events into Input, call BeginFrame to make
 * them the state of a frame, and then query by name. The time given to BeginFrame drives the
 * smoothing of GetAxis, while GetAxisRaw shows the value without it. Input and Settings are
 * static, so state left by one case would leak into the next unless it is reset. The log of the
 * fixture counts the definitions and names that were refused.
 */
#include <gtest/gtest.h>

#include "engine/core/settings.h"
#include "engine/input/replay_player.h"
#include "engine/input/virtual_controls.h"
#include "input_fixture.h"

namespace engine {
namespace {

class AxesTest : public InputTest {
protected:
    // Changes one key and runs one frame of dt seconds, so a call both presses or releases the key
    // and advances the smoothing once.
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
    // Opposite keys cancel out: Left gives -1 and Right gives +1, which sum to 0.
    const std::vector<Case> cases{
        {{}, 0, 0},    {{"Left"}, -1, 0}, {{"D"}, 1, 0},        {{"Left", "Right"}, 0, 0},
        {{"W"}, 0, 1}, {{"Down"}, 0, -1}, {{"A", "S"}, -1, -1}, {{"Space"}, 0, 0},
    };
    for (const Case& c : cases) {
        // Lets go of the keys of the previous case, which would otherwise still be held.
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
    // A whole second would overshoot at this rate, so this shows that the value stops at 1.
    Input::BeginFrame(1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    // After release the value falls at kGravity per second instead of dropping to 0 at once.
    Hold("Right", false);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f - VirtualControls::kGravity * 0.1f);

    Hold("Left", true);  // reversal starts from 0, not from the positive value
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -step);
    Input::BeginFrame(10.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
}

// A button may have several sources. In the second frame the mouse lets go while LeftControl goes
// down, so Fire1 reports up and held at once: a release counts per source, not for the button as a
// whole.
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
    // Space was pressed a frame earlier and never released, so Jump is held but no longer newly
    // down.
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
}

TEST_F(AxesTest, FireOneIsThePrimaryPointerSoAClickOrAReplayTapFiresIt) {
    // The desktop delivers a click as finger 0.
    Input::PushTouch(0, TouchAction::Down, 10, 10);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_FALSE(Input::GetButtonDown("Fire1"));
    Input::PushTouch(0, TouchAction::Up, 10, 10);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));
    EXPECT_FALSE(Input::GetButton("Fire1"));

    std::vector<std::string> errors;
    // The tap at frame 1 presses in that frame and releases in frame 2, so both frames must be
    // pushed, each before its BeginFrame.
    ReplayPlayer player(*Replay::Parse("1 tap 0.5 0.5\n", errors));
    player.PushFrame(1);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    player.PushFrame(2);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));

    Input::PushKey("Left Ctrl", true);  // the desktop's name for the key
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
}

TEST_F(AxesTest, TheWheelAndTheMouseMovementAreAxesForOneFrame) {
    // Gives the movement a known start, so the next frame measures from (100, 100).
    Input::PushMouseMove(100, 100);
    Input::BeginFrame();
    Input::PushMouseWheel(1);
    Input::PushMouseWheel(1.5f);  // steps of one frame add up
    Input::PushMouseMove(120, 110);
    Input::PushMouseMove(130, 80);
    Input::BeginFrame();
    // Both wheel steps and mouse pixels count 0.1 each. The wheel gives (1 + 1.5) * 0.1 = 0.25;
    // the mouse ends 30 right and 20 down of its start, which gives 3 and -2 whatever the points
    // between.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse ScrollWheel"), 0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

// Clears Settings on both sides of each test, inside the set-up and tear-down of the base fixture,
// so that a definition cannot reach tests that expect the defaults.
class SettingsAxesTest : public AxesTest {
protected:
    void SetUp() override {
        AxesTest::SetUp();
        Settings::Reset();
    }
    void TearDown() override {
        Settings::Reset();
        AxesTest::TearDown();
    }
};

TEST_F(SettingsAxesTest, SettingsDefineAxesAndButtonsBesideTheDefaultsOrInTheirPlace) {
    // Terms add up, each with its own sign and factor. In the first frame E gives 1, one wheel
    // step times 2 gives 2, and 5 pixels of mouse give -0.5, so the raw value is 2.5.
    Settings::Set("input.axis.Steer", "-Q, +E, -Left Ctrl, wheel*2, -mouse x");
    Settings::Set("input.button.Fire2", "Right Ctrl, mouse 1");
    Settings::Set("input.button.Jump", "X");
    Input::PushKey("E", true);
    Input::PushMouseWheel(1);
    Input::PushMouseMove(5, 0);
    Input::PushMouseButton(1, true);
    Input::PushKey("Space", true);
    Input::BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Steer"), 1 + 2 - 0.5f);
    // Just the key part is eased in; wheel and mouse go in at full size.
    EXPECT_FLOAT_EQ(Input::GetAxis("Steer"), VirtualControls::kSensitivity * 0.1f + 2 - 0.5f);
    EXPECT_TRUE(Input::GetButtonDown("Fire2"));
    EXPECT_FALSE(Input::GetButton("Jump")) << "Jump is X now, no longer Space";
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f) << "the defaults stay beside";
    Input::PushKey("X", true);
    Input::PushKey("Left Ctrl", true);
    Input::BeginFrame(0.1f);
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    // Wheel and mouse have fallen back to 0 by this frame, which leaves the two keys, +1 and -1.
    EXPECT_EQ(Input::GetAxisRaw("Steer"), 0.0f) << "E and Left Ctrl pull both ways";
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);

    // Settings changed later are read at the next query.
    Settings::Set("input.axis.Steer", "+Space");
    // No BeginFrame comes between the change and this query. Space is still held from the first
    // frame, so the new definition reads 1 straight away.
    EXPECT_EQ(Input::GetAxisRaw("Steer"), 1.0f);
}

TEST_F(SettingsAxesTest, TermsThatCannotBeReadAreLoggedAndLeftOut) {
    struct Case {
        const char* key;
        const char* value;
        size_t errors;  // one per refused term, one more when nothing is left
    };
    // A bad term costs one error and the others stay in use. The list with nothing but a comma has
    // no term to refuse, so its single error is for being left empty; the last key lacks an axis
    // name.
    const Case cases[] = {
        {"input.axis.Steer", "q, +e", 1},                  // a key needs its direction
        {"input.axis.Steer", "wheel*x, mouse y*, +e", 2},  // a factor is a number
        {"input.axis.Steer", "mouse z, +e", 1},
        {"input.button.Fire2", "mouse 3, q", 1},
        {"input.button.Fire2", " , ", 1},
        {"input.axis.", "+e", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        Settings::Reset();
        // The count below must cover this case alone.
        log_.Clear();
        Settings::Set(c.key, c.value);
        Input::PushKey("E", true);
        Input::PushKey("Q", true);
        Input::BeginFrame();
        // No axis or button has been queried yet, so the definitions must have been read by the
        // end of BeginFrame.
        EXPECT_EQ(log_.Count(LogLevel::Error), c.errors);
        Input::Reset();
    }
    // What was read still works; a definition left empty keeps the default.
    Settings::Reset();
    // The key is pushed as E and named as e, so key names in settings match regardless of case.
    Settings::Set("input.axis.Steer", "q, +e");
    // The only term is refused, which leaves nothing, so Jump goes on answering to Space.
    Settings::Set("input.button.Jump", "mouse 9");
    Input::PushKey("E", true);
    Input::PushKey("Space", true);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetAxisRaw("Steer"), 1.0f);
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
}

// Nine queries give two errors, one per name: GetButton and GetButtonDown share the entry for
// Fire9. A query made every frame therefore cannot flood the log.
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
