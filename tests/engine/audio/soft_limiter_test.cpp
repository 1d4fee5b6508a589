/*
 * Feeds interleaved stereo sines and broken samples through SoftLimiter in place, then checks the
 * output and the gain that it carries from one call to the next.
 */
#include "engine/audio/soft_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 8000;

// The same 100 Hz sine on both sides, 80 frames to a cycle.
std::vector<float> StereoSine(float amplitude, int frames) {
    std::vector<float> s(2 * static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        s[2 * i] = s[2 * i + 1] =
            amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * 100.0 * i / kRate));
    return s;
}

TEST(SoftLimiterTest, LeavesQuietSignalsExactlyAsTheyAre) {
    SoftLimiter limiter(kRate);
    // The peak of 0.9 lies under the ceiling, so the gain must stay at exactly 1 for the samples
    // to compare equal.
    auto signal = StereoSine(0.9f, kRate / 10);
    const auto original = signal;
    limiter.Process(signal.data(), kRate / 10);
    EXPECT_EQ(signal, original);
}

TEST(SoftLimiterTest, HoldsLoudPeaksUnderTheCeilingAndRecoversAfterThem) {
    SoftLimiter limiter(kRate);
    auto loud = StereoSine(3.0f, kRate / 10);
    limiter.Process(loud.data(), kRate / 10);
    float peak = 0;
    for (float s : loud) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, SoftLimiter::kCeiling + 1e-6f);
    EXPECT_GT(peak, 0.9f);
    // Bringing 3.0 under the ceiling needs a gain of about a third.
    EXPECT_LT(limiter.Gain(), 0.5f);

    // The same limiter goes on with its lowered gain, and one second of quiet must bring it back.
    auto quiet = StereoSine(0.2f, kRate);
    limiter.Process(quiet.data(), kRate);
    EXPECT_NEAR(limiter.Gain(), 1.0f, 1e-3f);
    // Both sides move together.
    EXPECT_EQ(quiet[2 * (kRate - 50)], quiet[2 * (kRate - 50) + 1]);
}

TEST(SoftLimiterTest, NonFiniteSamplesBecomeSilence) {
    SoftLimiter limiter(kRate);
    // The second frame pairs a bad sample with a good one, which must pass unchanged.
    std::vector<float> s = {NAN, INFINITY, -INFINITY, 0.5f};
    limiter.Process(s.data(), 2);
    EXPECT_EQ(s, (std::vector<float>{0.0f, 0.0f, 0.0f, 0.5f}));
}

}  // namespace
}  // namespace engine
