/*
 * Checks the four wall generators through the pieces they append to a WallPieces list: count,
 * centre, length, rotation and depth. Angles are in degrees from +y towards +x, so a piece at
 * angle a and radius r is centred on (r sin a, r cos a). Ring and arc chords are turned by -a,
 * radial walls by -(a + 90).
 */
#include "games/twistpath/layout/wall_pieces.h"

#include <cmath>

#include <gtest/gtest.h>

namespace twistpath {
namespace {

constexpr float kTol = 1e-3f;

TEST(WallPiecesTest, RingLeavesOutOnlyChordsThatExist) {
    WallPieces pieces;
    std::vector<int> gaps{38, 39, 0, 1};
    // Of six chords only 0 and 1 are real gaps, 38 and 39 lie past the end, so 6 - 2 = 4 pieces
    // remain and chord 2 comes first.
    GenerateCircle(pieces, 11, 6, gaps, 1);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(gaps, (std::vector<int>{0, 1, 38, 39}));  // sorted in place
    // Chord 2 sits at 120 degrees: (r sin, r cos), turned by -120, circumscribed about r + depth/2.
    EXPECT_NEAR(pieces[0].position.x, 11 * std::sin(2 * 3.14159265f / 3), kTol);
    EXPECT_NEAR(pieces[0].position.y, 11 * std::cos(2 * 3.14159265f / 3), kTol);
    EXPECT_NEAR(pieces[0].rotation, -120, kTol);
    EXPECT_NEAR(pieces[0].length, 2 * 11.5f * std::tan(3.14159265f / 6), kTol);
    EXPECT_FLOAT_EQ(pieces[0].depth, 1);
}

TEST(WallPiecesTest, RingWithoutChordsPlacesNothing) {
    WallPieces pieces;
    std::vector<int> gaps;
    GenerateCircle(pieces, 5, 0, gaps, 1);
    GenerateCircle(pieces, 5, -3, gaps, 1);
    EXPECT_TRUE(pieces.empty());
}

TEST(WallPiecesTest, ArcChordCounts) {
    struct Case {
        float from, to;
        size_t pieces;
    };
    // 310 degrees give 31 chords; the 4 due for 0-40 and the 3 for 0-30 are raised to five.
    const Case cases[] = {
        {25, 335, 31},     // one chord per ten degrees
        {80, 40, 28 + 5},  // wraps through 0: 80-360 and 0-40 (at least five chords)
        {-5, 5, 5},
        {0, 30, 5},
    };
    for (const Case& c : cases) {
        WallPieces pieces;
        GenerateLerp(pieces, 11, c.from, c.to, 1);
        EXPECT_EQ(pieces.size(), c.pieces) << c.from << ".." << c.to;
    }
}

TEST(WallPiecesTest, ArcChordsSitMidwayAlongTheirSpan) {
    WallPieces pieces;
    GenerateLerp(pieces, 10, 0, 50, 0.8f);
    ASSERT_EQ(pieces.size(), 5u);
    // 50 degrees over five chords is 10 each, so the first is centred at 5. Its length uses the
    // outer radius, 10 + 0.8 / 2 = 10.4.
    EXPECT_NEAR(pieces[0].rotation, -5, kTol);
    EXPECT_NEAR(pieces[0].position.x, 10 * std::sin(5 * 3.14159265f / 180), kTol);
    EXPECT_NEAR(pieces[0].length, 2 * 10.4f * std::tan(5 * 3.14159265f / 180), kTol);
}

TEST(WallPiecesTest, RadialWalls) {
    struct Case {
        float r1, r2, angle, depth;
        float length, middle;
    };
    // The length is the size of r2 - r1 + depth: 17 - 5 + 1 = 13, and inward 11 - 18 + 3 = -4
    // gives 4. The centre is the mean radius.
    const Case cases[] = {
        {5, 5, 0, 1, 1, 5},         // a square piece on the ring
        {18, 11, 187, 3, 4, 14.5},  // inward: mirrored, still 4 long at the middle
        {5, 17, 90, 1, 13, 11},
    };
    for (const Case& c : cases) {
        WallPieces pieces;
        GenerateBlock(pieces, c.r1, c.r2, c.angle, c.depth);
        ASSERT_EQ(pieces.size(), 1u);
        const float a = c.angle * 3.14159265f / 180;
        EXPECT_NEAR(pieces[0].length, c.length, kTol);
        EXPECT_NEAR(pieces[0].position.x, c.middle * std::sin(a), kTol);
        EXPECT_NEAR(pieces[0].position.y, c.middle * std::cos(a), kTol);
        EXPECT_NEAR(pieces[0].rotation, -(c.angle + 90), kTol);
    }
}

TEST(WallPiecesTest, SegmentAddsItsExtraLength) {
    WallPieces pieces;
    GenerateSegment(pieces, {0, 0}, {0, 3.333f}, 0.4f, 0.4f);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NEAR(pieces[0].length, 3.733f, kTol);
    EXPECT_NEAR(pieces[0].rotation, 90, kTol);
    // The centre stays midway between the end points, so the extra 0.4 is shared by both ends.
    EXPECT_NEAR(pieces[0].position.y, 3.333f / 2, kTol);
    EXPECT_FLOAT_EQ(pieces[0].depth, 0.4f);
}

}  // namespace
}  // namespace twistpath
