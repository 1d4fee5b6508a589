/*
 * Pins down the easing curves and their lookup by name. Loops over the whole enum check what must
 * hold for any curve, such as exact ends, and a table of sampled points then checks the shape of
 * individual curves. The lookup tests go from name to value and back, and separate FindEase, which
 * reports a miss as nullopt, from EaseFromName, which logs a warning and returns a fallback.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        // Compared exactly, not with a tolerance: a curve built on sine or a power of two could
        // miss its end by a rounding error, and a tween would then stop just short of its target.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        // Outside [0, 1] the ends hold.
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f);
    }
}

TEST(EaseTest, EveryEaseIsContinuousNearItsEnds) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        // The tolerance leaves room for steep curves. A circular ease has already risen to about
        // sqrt(2e-6) = 0.0014 at this time, while a real jump at the end would be far above 0.01.
        EXPECT_NEAR(EaseValue(ease, 1e-6f), 0.0f, 0.01f);
        EXPECT_NEAR(EaseValue(ease, 1 - 1e-6f), 1.0f, 0.01f);
    }
}

struct Point {
    Ease ease;
    float time;
    float value;
};

class EaseValueTest : public testing::TestWithParam<Point> {};

TEST_P(EaseValueTest, MatchesTheKnownCurve) {
    const Point& p = GetParam();
    EXPECT_NEAR(EaseValue(p.ease, p.time), p.value, 1e-4f) << EaseName(p.ease) << " at " << p.time;
}

// Mirrored curves check each other: OutBounce(0.5) = 0.765625, so InBounce(0.5) = 1 - 0.765625 =
// 0.234375, and InOutBounce(0.25) is half of that, 0.1171875. The four OutBounce times 0.2, 0.5,
// 0.8 and 0.95 fall in four different arcs of the bounce.
INSTANTIATE_TEST_SUITE_P(
    KnownValues, EaseValueTest,
    testing::Values(Point{Ease::Linear, 0.3f, 0.3f}, Point{Ease::InSine, 0.5f, 0.2928932f},
                    Point{Ease::OutSine, 0.5f, 0.7071068f}, Point{Ease::InOutSine, 0.25f, 0.1464466f},
                    Point{Ease::InQuad, 0.5f, 0.25f}, Point{Ease::OutQuad, 0.5f, 0.75f},
                    Point{Ease::InOutQuad, 0.5f, 0.5f}, Point{Ease::InOutQuad, 0.25f, 0.125f},
                    Point{Ease::InOutQuad, 0.75f, 0.875f}, Point{Ease::InCubic, 0.5f, 0.125f},
                    Point{Ease::OutCubic, 0.5f, 0.875f}, Point{Ease::InOutCubic, 0.25f, 0.0625f},
                    Point{Ease::InQuart, 0.5f, 0.0625f}, Point{Ease::OutQuart, 0.5f, 0.9375f},
                    Point{Ease::InQuint, 0.5f, 0.03125f}, Point{Ease::OutQuint, 0.5f, 0.96875f},
                    Point{Ease::InOutQuint, 0.75f, 0.984375f}, Point{Ease::InExpo, 0.5f, 0.03125f},
                    Point{Ease::OutExpo, 0.5f, 0.96875f}, Point{Ease::InOutExpo, 0.5f, 0.5f},
                    Point{Ease::InCirc, 0.5f, 0.1339746f}, Point{Ease::OutCirc, 0.5f, 0.8660254f},
                    Point{Ease::InOutCirc, 0.25f, 0.0669873f}, Point{Ease::InBack, 0.5f, -0.0876975f},
                    Point{Ease::OutBack, 0.5f, 1.0876975f}, Point{Ease::InOutBack, 0.25f, -0.0996818f},
                    Point{Ease::InOutBack, 0.5f, 0.5f}, Point{Ease::InElastic, 0.5f, -0.0156250f},
                    Point{Ease::OutElastic, 0.5f, 1.0156250f}, Point{Ease::InOutElastic, 0.5f, 0.5f},
                    Point{Ease::OutBounce, 0.5f, 0.765625f}, Point{Ease::OutBounce, 0.2f, 0.3025f},
                    Point{Ease::OutBounce, 0.8f, 0.94f}, Point{Ease::OutBounce, 0.95f, 0.9845313f},
                    Point{Ease::InBounce, 0.5f, 0.234375f}, Point{Ease::InOutBounce, 0.5f, 0.5f},
                    Point{Ease::InOutBounce, 0.25f, 0.1171875f}));

TEST(EaseTest, BackCurvesOvershootByTheStandardAmount) {
    // InBack dips lowest at t = 2s / (3(s + 1)); the standard overshoot makes that dip 10 %.
    const float s = kBackOvershoot;
    const float t = 2 * s / (3 * (s + 1));
    EXPECT_NEAR(EaseValue(Ease::InBack, t), -0.1000041f, 1e-5f);
    // OutBack is InBack turned about the centre, so its peak lies at 1 - t and rises as far above
    // 1 as InBack dips below 0.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 1 - t), 1.1000041f, 1e-5f);
}

TEST(EaseTest, DefaultIsOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(EaseTest, NamesRoundTrip) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        EXPECT_EQ(FindEase(EaseName(ease)), ease) << EaseName(ease);
    }
    // A round trip would also pass if two names were swapped, so one name is checked literally.
    EXPECT_EQ(EaseName(Ease::InOutBounce), "InOutBounce");
}

TEST(EaseTest, LookupIgnoresCase) {
    EXPECT_EQ(FindEase("outback"), Ease::OutBack);
    EXPECT_EQ(FindEase("INOUTSINE"), Ease::InOutSine);
}

TEST(EaseTest, UnknownNameIsLoggedAndFallsBack) {
    EXPECT_EQ(FindEase("OutWobble"), std::nullopt);
    EXPECT_EQ(FindEase(""), std::nullopt);
    LogCapture log;
    EXPECT_EQ(EaseFromName("OutWobble"), kDefaultEase);
    EXPECT_EQ(EaseFromName("nope", Ease::Linear), Ease::Linear);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "OutWobble"));
    EXPECT_EQ(EaseFromName("outcubic"), Ease::OutCubic);
    // Two unknown names give two warnings; the match on "outcubic" adds none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

}  // namespace
}  // namespace engine
