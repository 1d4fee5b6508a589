/*
 * Pins what GenerateLevel settles for a level and sub-level: the generator kind, the seed, the
 * sizes and flags, the wall pieces and the ball count. Hand-placed levels are built from the
 * loaded walls, while the tests of generated mazes pass an empty HandLevels. SeededDraws gives the
 * real random stream; ScriptedDraws hands out chosen values in order and records the ranges and
 * seeds asked for. A script therefore fits only while the draws keep their order, which one test
 * checks by itself.
 */
#include "games/twistpath/layout/level_layout.h"

#include <gtest/gtest.h>

#include "tests/games/twistpath/scripted_draws.h"

namespace twistpath {
namespace {

HandLevels Hand() {
    return HandLevels::Load();
}

TEST(LevelLayoutTest, GeneratorKindBySeriesOfLevels) {
    struct Case {
        int level;
        LayoutKind kind;
    };
    // In these cases levels ending in 1 or 6 are square, in 2 or 7 triangle and in 3 or 8 polar.
    // Level 15 is still polar, while 25, 35, 45 and 55 are hex.
    const Case cases[] = {
        {11, LayoutKind::Square},   {12, LayoutKind::Triangle}, {13, LayoutKind::Polar},
        {15, LayoutKind::Polar},    {16, LayoutKind::Square},   {17, LayoutKind::Triangle},
        {18, LayoutKind::Polar},    {19, LayoutKind::Triangle}, {21, LayoutKind::Square},
        {22, LayoutKind::Triangle}, {25, LayoutKind::Hex},      {35, LayoutKind::Hex},
        {15, LayoutKind::Polar},    {26, LayoutKind::Square},   {45, LayoutKind::Hex},
        {55, LayoutKind::Hex},      {23, LayoutKind::Polar},    {41, LayoutKind::Square},
    };
    for (const Case& c : cases) EXPECT_EQ(GeneratedKind(c.level), c.kind) << "level " << c.level;
}

TEST(LevelLayoutTest, SeedsFollowLevelAndSubLevel) {
    // The seeds here are 3 * level + sub, some with 1000 added: 3 * 8 + 2 = 26, and 3 * 11 + 2 +
    // 1000 = 1035. Level 11 has both forms, 34 for sub-level 1 and 1035 for sub-level 2.
    EXPECT_EQ(LayoutSeed(1, 0), 3u);
    EXPECT_EQ(LayoutSeed(8, 2), 26u);
    EXPECT_EQ(LayoutSeed(11, 2), 1035u);
    EXPECT_EQ(LayoutSeed(11, 1), 34u);
    EXPECT_EQ(LayoutSeed(12, 1), 1037u);
    for (int sub = 0; sub < 3; ++sub) EXPECT_EQ(LayoutSeed(21, sub), 1063u + sub);
}

TEST(LevelLayoutTest, HandPlacedLevelsPieceCountsAndPoses) {
    const HandLevels hand = Hand();
    struct Case {
        int level, sub;
        size_t pieces;
    };
    // The sums keep one term for each ring or group of walls, so a wrong total can be traced to
    // its part. For 1.0 they are 6 - 2 = 4 and 6 - 3 = 3 chords.
    const Case cases[] = {
        {1, 0, 4 + 3},  // Ring(11, 6) without chords 0, 1; Ring(6, 6) without 0, 1, 3
        {1, 2, 6 + 7},  // Ring(5, 8) without 0, 1; Ring(13, 8) without 3
        {2, 0, 32 + 36 + 2},
        {5, 1,
         33 + 5 + 33 + 33 + 3},  // 80-40 as 80-360 and 0-40 (twice), 40-80, 320-280 as 320-360 and 0-280
        {5, 2, 30 + 30 + 6 * 15},
        {10, 1, 31 + 72 * 5},
    };
    for (const Case& c : cases) {
        SeededDraws draws;
        const LevelLayout layout = GenerateLevel(c.level, c.sub, hand, draws);
        EXPECT_EQ(layout.kind, LayoutKind::Hand);
        EXPECT_EQ(layout.pieces.size(), c.pieces) << "level " << c.level << "." << c.sub;
        EXPECT_EQ(layout.ballsCnt, c.level <= 5 ? 100 : 120);
    }
    // The first piece of level 1: chord 2 of the outer ring, at 120 degrees.
    SeededDraws draws;
    const LevelLayout first = GenerateLevel(1, 0, hand, draws);
    // Angles run clockwise from the top: six chords are 60 degrees apart, so chord 2 sits at x =
    // 11 * sin 120 and y = 11 * cos 120 = -5.5, and is turned by -120.
    EXPECT_NEAR(first.pieces[0].position.x, 11 * 0.8660254f, 1e-3);
    EXPECT_NEAR(first.pieces[0].position.y, -5.5f, 1e-3);
    EXPECT_NEAR(first.pieces[0].rotation, -120, 1e-3);
}

TEST(LevelLayoutTest, SameSeedSameCommands) {
    for (int level : {8, 11, 12, 14, 25, 33, 120}) {
        for (int sub = 0; sub < 3; ++sub) {
            // Two separate streams, so that equal results come from the seeding inside
            // GenerateLevel and not from shared state.
            SeededDraws a, b;
            const LevelLayout x = GenerateLevel(level, sub, HandLevels{}, a);
            const LevelLayout y = GenerateLevel(level, sub, HandLevels{}, b);
            // This must stop the test on a mismatch, since the loop indexes both lists by the
            // length of the first.
            ASSERT_EQ(x.commands.size(), y.commands.size());
            for (size_t k = 0; k < x.commands.size(); ++k) {
                EXPECT_EQ(x.commands[k].type, y.commands[k].type);
                EXPECT_EQ(x.commands[k].point1, y.commands[k].point1);
                EXPECT_EQ(x.commands[k].angle1, y.commands[k].angle1);
                EXPECT_EQ(x.commands[k].angle, y.commands[k].angle);
            }
        }
    }
}

TEST(LevelLayoutTest, LayoutParameters) {
    struct Case {
        int level, sub;
        LayoutKind kind;
        int layers, angles, minPath, gridSize;
        float multiplier, scale;
        glm::vec3 centre;
        float depth;
    };
    // The polar minPath values are 4 * layers * angles / 5 in whole numbers: 4 * 3 * 8 / 5 = 19
    // for 8.2 and 4 * 3 * 6 / 5 = 14 for 9.0.
    const Case cases[] = {
        {8, 2, LayoutKind::Polar, 3, 8, 19, 0, 1, 1, {0, 0, 0}, 0.8f},
        {9, 0, LayoutKind::Polar, 3, 6, 14, 0, 1, 1, {0, 0, 0}, 0.8f},
        {11, 2, LayoutKind::Square, 4, 6, 0, 9, 1.5f, 1, {0, 0, 0}, 0.4f},
        {12, 0, LayoutKind::Triangle, 4, 6, 0, 9, 1, 0.3f, {0, 3, 0}, 0.4f},
        {17, 1, LayoutKind::Triangle, 4, 6, 0, 10, 1, 0.3f, {0, -1, 0}, 0.4f},
        {22, 1, LayoutKind::Triangle, 4, 6, 0, 11, 1, 0.3f, {0, 0, 0}, 0.4f},
        {13, 0, LayoutKind::Polar, 4, 6, 19, 0, 1, 1, {0, 0, 0}, 0.8f},
        {25, 0, LayoutKind::Hex, 4, 6, 20, 9, 1.5f, 0.3f, {0, 0, 0}, 0.4f},
        {35, 0, LayoutKind::Hex, 4, 6, 30, 9, 1.5f, 0.3f, {0, 0, 0}, 0.4f},
        {45, 0, LayoutKind::Hex, 4, 6, 35, 9, 1.5f, 0.3f, {0, 0, 0}, 0.4f},
        {26, 0, LayoutKind::Square, 4, 6, 0, 11, 1.5f, 1, {0, 0, 0}, 0.4f},
        {16, 0, LayoutKind::Square, 4, 6, 0, 10, 1.5f, 1, {0, 0, 0}, 0.4f},
    };
    for (const Case& c : cases) {
        SeededDraws draws;
        const LevelLayout layout = GenerateLevel(c.level, c.sub, HandLevels{}, draws);
        const std::string at = "level " + std::to_string(c.level) + "." + std::to_string(c.sub);
        EXPECT_EQ(layout.kind, c.kind) << at;
        // From level 20 on and for hex levels the layers and sectors are not compared, so the 4
        // and 6 in those rows are fillers.
        if (c.kind != LayoutKind::Hex && c.level < 20) {
            EXPECT_EQ(layout.layers, c.layers) << at;
            EXPECT_EQ(layout.angles, c.angles) << at;
        }
        EXPECT_EQ(layout.minPath, c.minPath) << at;
        EXPECT_EQ(layout.gridSize, c.gridSize) << at;
        EXPECT_FLOAT_EQ(layout.perfectMultiplier, c.multiplier) << at;
        EXPECT_FLOAT_EQ(layout.ballsScale, c.scale) << at;
        EXPECT_EQ(layout.ballsCentre, c.centre) << at;
        EXPECT_FLOAT_EQ(layout.wallDepth, c.depth) << at;
        EXPECT_FALSE(layout.pieces.empty()) << at;
    }
}

TEST(LevelLayoutTest, SquareSizesAndTriangleFlagsComeFromTheirCoins) {
    // Level 11: dead end when the square's own coin is 0; level 16: size 10 with a centre of 4.
    ScriptedDraws square({1, 0});  // clean coin 1 (no cleaning), square coin 0 (dead end)
    const LevelLayout eleven = GenerateLevel(11, 0, HandLevels{}, square);
    EXPECT_EQ(eleven.centreSize, 3);
    EXPECT_FALSE(eleven.shouldCleanRedundant);
    EXPECT_TRUE(eleven.searchDeadEnd);
    ScriptedDraws triangle({0, 0, 1, 0});  // dead-end, clean (unused), l = 1, m = 0
    const LevelLayout t = GenerateLevel(24, 0, HandLevels{}, triangle);
    // The clean coin is 0 here too, yet the flag stays false: unlike the square, this triangle
    // level does not take cleaning from it.
    EXPECT_FALSE(t.shouldCleanRedundant);
    EXPECT_TRUE(t.searchDeadEnd);
    EXPECT_TRUE(t.isDeadEndPresent);
}

TEST(LevelLayoutTest, DrawsBeforeTheGeneratorRunFollowTheLayoutOrder) {
    struct Case {
        int level, sub;
        std::vector<std::pair<int, int>> first;  // ranges of the first draws
    };
    // Where the sizes are drawn, layers come first and sectors, {6, 11}, next, ahead of the coins.
    // Level 13 shows all three forms: 13.0 draws neither, 13.1 both and 13.2 the sectors alone.
    const Case cases[] = {
        {8, 0, {{0, 2}}},
        {13, 1, {{3, 5}, {6, 11}, {0, 2}}},
        {13, 2, {{6, 11}, {0, 2}}},
        {13, 0, {{0, 2}}},
        {15, 0, {{4, 6}, {6, 11}, {0, 2}}},
        {23, 0, {{4, 6}, {6, 11}, {0, 2}, {0, 2}}},
        {26, 0, {{0, 2}, {0, 2}, {0, 2}}},
        {12, 0, {{0, 2}, {0, 2}}},
        {17, 0, {{0, 2}, {0, 2}, {0, 2}}},
        {22, 0, {{0, 2}, {0, 2}, {0, 2}, {0, 2}}},
        {25, 0, {{0, 2}, {0, 2}}},
    };
    for (const Case& c : cases) {
        ScriptedDraws draws;
        GenerateLevel(c.level, c.sub, HandLevels{}, draws);
        ASSERT_EQ(draws.seeds.size(), 1u);
        // Guards the iterator arithmetic below, which would run past the end of a shorter record.
        // Draws beyond the listed ones are ignored.
        ASSERT_GE(draws.ranges.size(), c.first.size());
        const std::vector<std::pair<int, int>> first(draws.ranges.begin(),
                                                     draws.ranges.begin() + c.first.size());
        EXPECT_EQ(first, c.first) << "level " << c.level << "." << c.sub;
    }
}

TEST(LevelLayoutTest, DeadEndCoinWidensThePolarSectors) {
    // Level 23: layers 4, sectors 6, dead-end coin 0: nine sectors with a dead end.
    ScriptedDraws draws({4, 6, 0, 1});
    const LevelLayout layout = GenerateLevel(23, 0, HandLevels{}, draws);
    EXPECT_EQ(layout.kind, LayoutKind::Polar);
    EXPECT_EQ(layout.angles, 9);
    EXPECT_TRUE(layout.isDeadEndPresent);
    // The factors are 4, the 4 layers and the 9 widened sectors: 144 / 5 is 28 in whole numbers.
    // The text below joins sectors, layers, this length and the dead-end flag.
    EXPECT_EQ(layout.minPath, 4 * 4 * 9 / 5);
    EXPECT_EQ(LayoutInfo(layout), "9_4_28_True");
}

TEST(LevelLayoutTest, BallCountCapsAtFiveHundred) {
    SeededDraws draws;
    EXPECT_EQ(GenerateLevel(105, 0, HandLevels{}, draws).ballsCnt, 500);
    // The counts checked from level 5 up fit 80 + 4 * level: 160 at level 20 and exactly 500 at
    // 105. Level 106 would give 504, so here the cap first shows.
    EXPECT_EQ(GenerateLevel(106, 0, HandLevels{}, draws).ballsCnt, 500);
    EXPECT_EQ(GenerateLevel(20, 0, HandLevels{}, draws).ballsCnt, 160);
}

}  // namespace
}  // namespace twistpath
