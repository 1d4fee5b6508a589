// The spring step that cameras and steering ease with: it closes on the target without passing it,
// keeps its speed between calls, and honours a speed cap.

#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace engine {
namespace {

TEST(SmoothDamp, ClosesOnTheTargetWithoutEverPassingIt) {
    float value = 0, velocity = 0;
    float last = value;
    for (int i = 0; i < 200; ++i) {
        value = SmoothDamp(value, 10, velocity, 0.15f, 0.02f);
        EXPECT_GE(value, last);
        EXPECT_LE(value, 10.0f);
        last = value;
    }
    EXPECT_NEAR(value, 10, 1e-3f);
}

TEST(SmoothDamp, OneStepFollowsTheSpringFormula) {
    // T = 0.5, dt = 0.1: w = 4, x = 0.4, k = 1 / (1 + 0.4 + 0.0768 + 0.01504).
    float velocity = 0;
    float value = SmoothDamp(0, 1, velocity, 0.5f, 0.1f);
    const float k = 1.0f / (1.0f + 0.4f + 0.0768f + 0.01504f);
    const float t = (0 + 4 * -1.0f) * 0.1f;
    EXPECT_NEAR(value, 1 + (-1 + t) * k, 1e-6f);
    EXPECT_NEAR(velocity, (0 - 4 * t) * k, 1e-5f);
}

TEST(SmoothDamp, TheSpeedCapLimitsHowFarOneStepGoes) {
    float free = 0, capped = 0;
    float freeValue = SmoothDamp(0, 100, free, 0.15f, 0.02f);
    float cappedValue = SmoothDamp(0, 100, capped, 0.15f, 0.02f, 5);
    EXPECT_GT(freeValue, cappedValue);
    EXPECT_LE(cappedValue, 5 * 0.02f + 1e-4f);
}

TEST(SmoothDamp, AStepOfNoTimeStaysPut) {
    float velocity = 3;
    EXPECT_FLOAT_EQ(SmoothDamp(2, 8, velocity, 0.3f, 0), 2);
}

}  // namespace
}  // namespace engine
