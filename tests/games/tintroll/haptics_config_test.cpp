// Haptic pulses behind the vibration switch, and the configuration's rate-prompt levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tintroll_fixture.h"

#include "engine/platform/android_bridge.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/haptics/haptic_feedback_helper.h"
#include "games/tintroll/haptics/tintroll_haptic_feedback.h"
#include "games/tintroll/profile/player_account.h"

namespace tintroll::test {
namespace {

// Keeps the order of the calls and drops other kinds of platform call. rfind with position 0 can
// match only at the start of the string, so it works as a prefix test.
std::vector<std::string> Pulses() {
    std::vector<std::string> pulses;
    for (const std::string& call : engine::AndroidBridge::Calls())
        if (call.rfind("performHapticFeedback", 0) == 0) pulses.push_back(call);
    return pulses;
}

TEST_F(TintrollTest, ALightPulseSendsTheVirtualKeyAndMediumAndHeavyBothSendTheUnsetKey) {
    // Drops whatever the scene sent while it was being set up, so the list compared below holds
    // these three pulses only.
    engine::AndroidBridge::ClearCalls();
    HapticFeedbackHelper::DoLight();
    HapticFeedbackHelper::DoMedium();
    HapticFeedbackHelper::DoHeavy();
    EXPECT_EQ(Pulses(), (std::vector<std::string>{"performHapticFeedback(1)", "performHapticFeedback(0)",
                                                  "performHapticFeedback(0)"}));
    // Checked first because the next line reads through the pointer. Sending a pulse has made the
    // manager by now.
    ASSERT_NE(HapticFeedbackHelper::Manager(), nullptr);
    EXPECT_EQ(HapticFeedbackHelper::Manager()->HapticFeedbackMediumKey, 0);
}

TEST_F(TintrollTest, WithVibrationOffNoPulseReachesThePlatformAndNoManagerIsMade) {
    Account().IsVibroOn().SetValue(false);
    engine::AndroidBridge::ClearCalls();
    // An earlier pulse may already have made the manager, so the test compares its presence before
    // and after instead of demanding that there be none.
    const bool made = HapticFeedbackHelper::Manager() != nullptr;
    HapticFeedbackHelper::DoLight();
    HapticFeedbackHelper::DoHeavy();
    // Looks at all the calls, not only the pulses: with the switch off nothing at all may reach
    // the platform.
    EXPECT_TRUE(engine::AndroidBridge::Calls().empty());
    EXPECT_EQ(HapticFeedbackHelper::Manager() != nullptr, made);
}

TEST(FallbackHaptics, OnlySayThatThePlatformHasNone) {
    engine::LogCapture log;
    TintrollHapticFeedback::DoHaptic(TintrollHapticFeedback::NotificationType::Success);
    TintrollHapticFeedback::DoHaptic(TintrollHapticFeedback::HapticForce::Heavy);
    // One entry for each call, for the notification type and for the force alike, and nothing
    // else.
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(log.Contains(TintrollHapticFeedback::kNotSupported));
}

struct RateCase {
    int start;
    int step;
    int level;
    bool asks;
};

class RateLevels : public TintrollTest, public ::testing::WithParamInterface<RateCase> {};

// A level asks when it is the start plus a whole number of steps, counted from zero. With 10 and
// 30 that gives 10, 40, 70 and so on, and nothing below the start.
TEST_P(RateLevels, AreEveryStepLevelsFromTheStart) {
    Config().ReviewRequestStart = GetParam().start;
    Config().ReviewRequestStep = GetParam().step;
    EXPECT_EQ(Config().IsRatePopupLevel(GetParam().level), GetParam().asks);
}

// In the last case level minus start is 4294967294, too large for a 32-bit int. The true distance
// leaves 14 when divided by 30, so the answer must be no.
INSTANTIATE_TEST_SUITE_P(
    Defaults, RateLevels,
    ::testing::Values(RateCase{10, 30, 10, true}, RateCase{10, 30, 40, true}, RateCase{10, 30, 70, true},
                      RateCase{10, 30, 0, false}, RateCase{10, 30, 9, false}, RateCase{10, 30, 11, false},
                      RateCase{10, 30, 39, false},
                      // A step of zero or less: the start level only, and no division.
                      RateCase{10, 0, 10, true}, RateCase{10, 0, 40, false}, RateCase{10, -30, 40, false},
                      RateCase{-2147483647, 30, 2147483647, false}));

TEST_F(TintrollTest, AStepOfZeroIsLogged) {
    Config().ReviewRequestStep = 0;
    // Only the log matters here, so the answer is dropped; the table above covers what a zero step
    // returns.
    Config().IsRatePopupLevel(10);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "is not positive"));
}

}  // namespace
}  // namespace tintroll::test
