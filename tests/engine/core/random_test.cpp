/*
 * Checks that a seeded random generator gives repeatable draws, and that its floats, integers and
 * points stay within their bounds. Every draw advances the generator's state, so two generators
 * agree only while they make the same calls in the same order from the same seed. Fixed lists pin
 * the exact output, and the other tests compare generators with each other or test many draws
 * against limits. The last test compares the shared Random generator with a private one and has to
 * restore the shared state afterwards.
 */
#include "engine/core/random.h"

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SeededRandomTest, MatchesThePublishedPcg32Sequence) {
    // The two-argument constructor is used here because the published values depend on both
    // numbers; the other tests seed with one.
    SeededRandom rng(uint64_t{42}, uint64_t{54});
    const std::array<uint32_t, 6> expected{0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                           0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (uint32_t value : expected) EXPECT_EQ(rng.NextUInt(), value);
}

// Recorded once the algorithm was settled: a change here breaks every seeded level and replay.
TEST(SeededRandomTest, SeedGivesTheRecordedSequence) {
    SeededRandom bits(12345);
    const std::array<uint32_t, 6> expected{2134526448u, 3865256204u, 2406769631u,
                                           2399098878u, 996966387u,  2432369942u};
    for (uint32_t value : expected) EXPECT_EQ(bits.NextUInt(), value);

    // Each list starts from a fresh generator, since earlier draws would shift it. Floats are
    // compared exactly, because a replay needs the identical value.
    SeededRandom floats(7);
    for (float value : {0.311901063f, 0.259291738f, 0.461592883f, 0.248089567f})
        EXPECT_EQ(floats.Value(), value);

    // The seed is again 7, yet the first float is about 0.31 and the first integer is 82, so
    // integers are not simply Value() times 100.
    SeededRandom ints(7);
    for (int value : {82, 42, 14, 25, 35, 2, 7, 6}) EXPECT_EQ(ints.Range(0, 100), value);
}

TEST(SeededRandomTest, SameSeedSameDrawsAndReseedRestarts) {
    SeededRandom a(99), b(99), c(100);
    std::vector<uint32_t> first;
    for (int i = 0; i < 16; ++i) first.push_back(a.NextUInt());
    bool differs = false;
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(b.NextUInt(), first[i]);
        // Differences are gathered over all 16 draws, since two seeds may give an equal value at
        // some position by chance.
        differs |= c.NextUInt() != first[i];
    }
    EXPECT_TRUE(differs);
    // Seeding again discards the 16 draws already made and returns to the first.
    a.Seed(99);
    EXPECT_EQ(a.NextUInt(), first[0]);
}

TEST(SeededRandomTest, StateRestoreRepeatsTheDraws) {
    SeededRandom rng(5);
    // One draw is used up first, so a restore that merely went back to the seed would fail.
    rng.NextUInt();
    SeededRandom::State saved = rng.GetState();
    float v = rng.Value();
    int n = rng.Range(-50, 50);
    rng.SetState(saved);
    EXPECT_EQ(rng.Value(), v);
    EXPECT_EQ(rng.Range(-50, 50), n);
}

TEST(SeededRandomTest, FloatsStayInsideTheClosedRange) {
    SeededRandom rng(1);
    for (int i = 0; i < 20000; ++i) {
        float v = rng.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = rng.Range(-0.1f, 0.3f);
        ASSERT_GE(r, -0.1f);
        ASSERT_LE(r, 0.3f);
        // Reversed float bounds are accepted and cover the same interval, here 2 to 5.
        float swapped = rng.Range(5.0f, 2.0f);
        ASSERT_GE(swapped, 2.0f);
        ASSERT_LE(swapped, 5.0f);
    }
    EXPECT_EQ(rng.Range(2.5f, 2.5f), 2.5f);
}

TEST(SeededRandomTest, IntegersExcludeTheUpperBoundAndReachBothEnds) {
    SeededRandom rng(3);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        int v = rng.Range(-2, 4);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        // Adding 2 maps the values -2 to 3 onto the slots 0 to 5.
        ++counts[v + 2];
    }
    for (int count : counts) {
        EXPECT_GT(count, 9000);  // about 10000 each when unbiased
        EXPECT_LT(count, 11000);
    }
}

TEST(SeededRandomTest, IntegerRangeEdges) {
    struct Case {
        int a, b, expected;
    };
    SeededRandom rng(11);
    // When the second bound is not above the first, the integer form returns the first and does
    // not swap them as the float form does: (5, 4) gives 5. The range (7, 8) holds only 7, as 8 is
    // excluded.
    for (Case c :
         {Case{5, 5, 5}, Case{5, 4, 5}, Case{7, 8, 7}, Case{-3, -2, -3}, Case{INT_MAX, INT_MIN, INT_MAX}}) {
        for (int i = 0; i < 10; ++i) EXPECT_EQ(rng.Range(c.a, c.b), c.expected) << c.a << ".." << c.b;
    }
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 64; ++i) {
        // The width of this range is 4294967295, which does not fit in an int, so a signed
        // subtraction of the bounds would overflow.
        int v = rng.Range(INT_MIN, INT_MAX);
        ASSERT_NE(v, INT_MAX);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(SeededRandomTest, PointsInsideAndOnTheUnitShapes) {
    SeededRandom rng(8);
    for (int i = 0; i < 5000; ++i) {
        // The small allowance covers rounding in the length of a point at the very edge.
        ASSERT_LE(glm::length(rng.InsideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(rng.InsideUnitSphere()), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(rng.OnUnitSphere()), 1.0f, 1e-5f);
    }
}

TEST(RandomTest, HostGeneratorUsesTheSameAlgorithm) {
    // The generator is shared by the whole process, so its state is saved here and put back at the
    // end.
    SeededRandom::State before = Random::GetState();
    Random::Seed(2024);
    SeededRandom own(2024);
    EXPECT_EQ(Random::Value(), own.Value());
    EXPECT_EQ(Random::Range(0, 1000), own.Range(0, 1000));
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), own.Range(-1.0f, 1.0f));
    EXPECT_EQ(Random::InsideUnitCircle(), own.InsideUnitCircle());
    EXPECT_EQ(Random::InsideUnitSphere(), own.InsideUnitSphere());
    EXPECT_EQ(Random::OnUnitSphere(), own.OnUnitSphere());
    Random::SetState(before);
    EXPECT_EQ(Random::GetState(), before);
}

}  // namespace
}  // namespace engine
