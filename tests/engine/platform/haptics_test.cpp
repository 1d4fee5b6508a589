/*
 * Checks that haptic pulses are recorded in order and that the Android bridge gives the same
 * constants and recording path on the desktop. A raw pulse sent through the bridge's activity
 * shows up twice: as text in the bridge's call log and as a pulse in the haptics list. Both lists
 * and the supported flag are static, so the fixture clears them before and after each test.
 */
#include "engine/platform/haptics.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/android_bridge.h"

namespace engine {
namespace {

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Haptics::ClearRecorded();
        Haptics::SetSupported(false);
        AndroidBridge::ClearCalls();
    }
    // Running the same reset again keeps pulses, calls and the supported flag from reaching later
    // tests.
    void TearDown() override { SetUp(); }
};

TEST_F(HapticsTest, EveryKindIsRecordedInOrder) {
    Haptics::Light();
    Haptics::Medium();
    Haptics::Heavy();
    Haptics::Selection();
    Haptics::Success();
    Haptics::Warning();
    Haptics::Failure();
    // The raw pulse must keep its number, while the named kinds compare equal with the default
    // value.
    Haptics::PerformHapticFeedback(3);
    const std::vector<HapticPulse> expected = {
        {HapticKind::Light},   {HapticKind::Medium},  {HapticKind::Heavy},   {HapticKind::Selection},
        {HapticKind::Success}, {HapticKind::Warning}, {HapticKind::Failure}, {HapticKind::Raw, 3},
    };
    EXPECT_EQ(Haptics::Recorded(), expected);
    Haptics::ClearRecorded();
    EXPECT_TRUE(Haptics::Recorded().empty());
}

TEST_F(HapticsTest, UnsupportedByDefaultAndRawPulsesAnswerTheSetting) {
    EXPECT_FALSE(Haptics::Supported());
    EXPECT_FALSE(Haptics::PerformHapticFeedback(1));
    Haptics::SetSupported(true);
    // The return value follows the supported flag; the recording does not.
    EXPECT_TRUE(Haptics::PerformHapticFeedback(1));
    EXPECT_EQ(Haptics::Recorded().size(), 2u);  // recorded whether supported or not
}

TEST_F(HapticsTest, BridgeReadsPlatformConstants) {
    struct Case {
        const char* field;
        int value;
    };
    for (const Case& c : {Case{"LONG_PRESS", 0}, Case{"VIRTUAL_KEY", 1}, Case{"KEYBOARD_TAP", 3},
                          Case{"CONFIRM", 16}, Case{"REJECT", 17}}) {
        EXPECT_EQ(AndroidBridge::GetStaticInt("android.view.HapticFeedbackConstants", c.field), c.value)
            << c.field;
    }
}

TEST_F(HapticsTest, BridgeAnswersZeroWithAWarningForUnknownConstants) {
    LogCapture log;
    // Zero is also the real value of LONG_PRESS, so only the warning tells an unknown name from a
    // known one.
    EXPECT_EQ(AndroidBridge::GetStaticInt("android.view.HapticFeedbackConstants", "NO_SUCH_FIELD"), 0);
    EXPECT_EQ(AndroidBridge::GetStaticInt("android.view.Other", "VIRTUAL_KEY"), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(HapticsTest, ActivityFeedbackIsRecordedByTheBridgeAndAsARawPulse) {
    Haptics::SetSupported(true);
    const int key = AndroidBridge::GetStaticInt("android.view.HapticFeedbackConstants", "VIRTUAL_KEY");
    EXPECT_TRUE(AndroidBridge::CurrentActivity().PerformHapticFeedback(key));
    // The constant lookup and the activity access are logged as well, so the list holds three
    // calls, and the last one shows the value 1 that was looked up.
    EXPECT_EQ(AndroidBridge::Calls(),
              (std::vector<std::string>{"GetStaticInt(android.view.HapticFeedbackConstants.VIRTUAL_KEY)",
                                        "CurrentActivity()", "performHapticFeedback(1)"}));
    EXPECT_EQ(Haptics::Recorded(), (std::vector<HapticPulse>{{HapticKind::Raw, 1}}));
    // The activity is one lasting object. This comes after the check of the log, because each
    // access adds an entry.
    EXPECT_EQ(&AndroidBridge::CurrentActivity(), &AndroidBridge::CurrentActivity());
}

}  // namespace
}  // namespace engine
