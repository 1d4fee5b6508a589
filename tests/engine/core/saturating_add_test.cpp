/*
 * Checks an int addition that clamps at the largest and smallest int instead of overflowing, using
 * a table of sums, and requires it to work at compile time, where signed overflow would be an
 * error.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace engine {
namespace {

TEST(SaturatingAddTest, StopsAtTheLimitsAndAddsNormallyInside) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int a, b, sum;
    };
    const Case cases[] = {
        {2, 3, 5},        {-2, 3, 1},           {kMax - 1, 1, kMax},  {kMax, 1, kMax},  {kMax, kMax, kMax},
        {kMin, -1, kMin}, {kMin + 1, -5, kMin}, {kMax, -1, kMax - 1}, {kMin, kMax, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    static_assert(SaturatingAdd(kMax, 1) == kMax);
}

}  // namespace
}  // namespace engine
