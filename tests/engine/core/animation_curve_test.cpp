// Keyframed curves: Hermite segments and their tangents, steps, wrap rules at both ends, editing.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/animation_curve.h"
#include "engine/core/log.h"

namespace engine {
namespace {

TEST(AnimationCurveTest, LinearCurveIsExactInsideAndHoldsItsEndsWhenClamped) {
    AnimationCurve c = AnimationCurve::Linear(1, 10, 3, 20);
    struct Case {
        float time, value;
    } cases[] = {{-5, 10}, {1, 10}, {1.5f, 12.5f}, {2, 15}, {2.9f, 19.5f}, {3, 20}, {100, 20}};
    // The slope is 5 per second, so 1.5 gives 10 + 0.5 * 5 = 12.5. Times before 1 or after 3 give
    // the end values.
    for (const Case& k : cases) EXPECT_NEAR(c.Evaluate(k.time), k.value, 1e-4f) << "at " << k.time;
}

TEST(AnimationCurveTest, TangentsAreTheSlopesAtTheKeys) {
    // A key is time, value, incoming tangent, outgoing tangent. This segment uses the 4 leaving
    // the first key and the -3 entering the second.
    AnimationCurve c({{0, 0, 0, 4}, {2, 1, -3, 0}});
    // The slopes are measured over a small step inside the segment, so the margin has to cover the
    // curve's bend across it.
    const float h = 1e-3f;
    EXPECT_NEAR((c.Evaluate(h) - c.Evaluate(0)) / h, 4.0f, 0.02f);
    EXPECT_NEAR((c.Evaluate(2) - c.Evaluate(2 - h)) / h, -3.0f, 0.02f);
    // Cubic Hermite with dt = 2 at s = 0.5: 0.5 * 0 + 0.125 * 2 * 4 + 0.5 * 1 - 0.125 * 2 * -3.
    EXPECT_NEAR(c.Evaluate(1), 2.25f, 1e-5f);
}

TEST(AnimationCurveTest, FlatTangentsEaseInAndOut) {
    AnimationCurve c = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(c.Evaluate(0.25f), 0.15625f, 1e-6f);  // -2 s^3 + 3 s^2
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(c.Evaluate(0.75f), 0.84375f, 1e-6f);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    // The value changes exactly at the next key's time, not just before it and not by blending.
    AnimationCurve c = AnimationCurve::Steps({{0, 1}, {0.5f, 0}, {1, 1}});
    EXPECT_EQ(c.Evaluate(0.25f), 1);
    EXPECT_EQ(c.Evaluate(0.4999f), 1);
    EXPECT_EQ(c.Evaluate(0.5f), 0);
    EXPECT_EQ(c.Evaluate(0.99f), 0);
    EXPECT_EQ(c.Evaluate(1), 1);
}

TEST(AnimationCurveTest, WrapRulesMapTimesOutsideTheKeys) {
    struct Case {
        CurveWrap wrap;
        float time, value;
    } cases[] = {
        {CurveWrap::Loop, 4, 5},
        {CurveWrap::Loop, 5, 0},
        {CurveWrap::Loop, 12.5f, 7.5f},
        {CurveWrap::Loop, 0.5f, 7.5f},
        {CurveWrap::Loop, -2.75f, 1.25f},
        {CurveWrap::PingPong, 4, 5},
        {CurveWrap::PingPong, 4.5f, 2.5f},
        {CurveWrap::PingPong, 5, 0},
        {CurveWrap::PingPong, 7, 10},
        {CurveWrap::PingPong, 0, 5},
        {CurveWrap::PingPong, -0.5f, 7.5f},
        {CurveWrap::Clamp, -1, 0},
        {CurveWrap::Clamp, 7, 10},
    };
    for (const Case& k : cases) {
        // The keys span 2 s. Loop repeats every 2 s, so 5 lands on the start and gives 0, and
        // -2.75 lands on 1.25. PingPong repeats every 4 s with the second half reversed, so 4.5 is
        // read at 1.5 and gives 2.5.
        AnimationCurve c = AnimationCurve::Linear(1, 0, 3, 10);  // slope 5 from t = 1 to 3
        c.SetWrap(k.wrap);
        EXPECT_NEAR(c.Evaluate(k.time), k.value, 1e-4f)
            << "wrap " << static_cast<int>(k.wrap) << " at " << k.time;
    }
}

TEST(AnimationCurveTest, PreAndPostWrapAreIndependent) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
    c.SetPreWrap(CurveWrap::Clamp);
    c.SetPostWrap(CurveWrap::Loop);
    // Half a second outside either end, the front holds its value while the back starts over at
    // 0.25.
    EXPECT_NEAR(c.Evaluate(-0.5f), 0, 1e-6f);
    EXPECT_NEAR(c.Evaluate(1.25f), 0.25f, 1e-5f);
}

TEST(AnimationCurveTest, DegenerateCurvesReadSafely) {
    // With no keys there is nothing to hold, and the result is 0.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    AnimationCurve single({{2, 7, 0, 0}});
    // A single key spans no time, so looping has no period to divide by and the key's value is
    // returned for every time.
    single.SetWrap(CurveWrap::Loop);
    for (float t : {-10.0f, 2.0f, 50.0f}) EXPECT_EQ(single.Evaluate(t), 7);
    AnimationCurve c = AnimationCurve::Linear(0, 3, 1, 5);
    c.SetWrap(CurveWrap::PingPong);
    // NaN reads as the first key and infinity as the last, even though PingPong would otherwise
    // fold the time back into range.
    EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::quiet_NaN()), 3);
    EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::infinity()), 5);
}

TEST(AnimationCurveTest, KeysStaySortedAndATimeAlreadyKeyedIsReplaced) {
    LogCapture log;
    // The setting is shared by the whole program, so its old value is kept and put back at the
    // end.
    bool wasEnabled = Log::Enabled();
    Log::SetEnabled(false);  // captured, not printed
    // Keys are added out of order and end up at times 0, 1 and 2 with values 0, 10 and 20. The
    // middle slope is therefore (20 - 0) / (2 - 0) = 10.
    AnimationCurve c;
    c.AddKey(2, 20);
    c.AddKey(0, 0);
    // AddKey returns the index the key has after sorting. Adding the same time again overwrites
    // that key and returns the same index.
    EXPECT_EQ(c.AddKey(1, 5), 1);
    EXPECT_EQ(c.AddKey(1, 10), 1);
    // A key that is not finite is refused with -1, which leaves the count at 3.
    EXPECT_EQ(c.AddKey({std::numeric_limits<float>::quiet_NaN(), 1, 0, 0}), -1);
    ASSERT_EQ(c.KeyCount(), 3);
    EXPECT_EQ(c.Keys()[0].time, 0);
    EXPECT_EQ(c.Keys()[1].value, 10);
    EXPECT_EQ(c.Keys()[2].time, 2);
    // An interior key added by value takes the slope between its neighbours; end keys are flat.
    EXPECT_FLOAT_EQ(c.Keys()[1].outTangent, 10.0f);
    EXPECT_EQ(c.Keys()[0].outTangent, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not finite"));

    // Moving the first key to time 3 sorts it to the end, so its index becomes 2 and the curve now
    // starts at 1. Indexes held from before the move no longer fit.
    EXPECT_EQ(c.MoveKey(0, {3, 30, 0, 0}), 2);
    EXPECT_EQ(c.StartTime(), 1);
    EXPECT_EQ(c.EndTime(), 3);
    // An index past the end removes nothing and returns false.
    EXPECT_FALSE(c.RemoveKey(7));
    EXPECT_TRUE(c.RemoveKey(0));
    EXPECT_EQ(c.KeyCount(), 2);
    Log::SetEnabled(wasEnabled);
}

}  // namespace
}  // namespace engine
