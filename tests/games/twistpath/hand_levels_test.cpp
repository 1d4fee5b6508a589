// The reader of hand-placed walls: what it keeps, and the lines it refuses because building them
// would never end, eat the memory or leave every number.

#include "games/twistpath/layout/hand_levels.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "games/twistpath/layout/level_layout.h"

namespace twistpath {
namespace {

TEST(HandLevelsTest, WallsBeyondWhatAMazeHoldsAreRefusedWithTheUsualWarning) {
    struct Case {
        const char* line;
        bool kept;
    };
    const Case cases[] = {
        {"1 0 arc 8 -5 5", true},          // the shipped levels start arcs below 0
        {"1 0 arc 5 355 5", true},         // wraps through 0
        {"1 0 arc 17 -360 360", true},     {"1 0 ring 11 360 0 1", true},
        {"1 0 radial 18 11 187 3", true},  {"1 0 ring 0 6", true},
        {"1 0 arc 5 400 10", false},       // would split into halves for ever
        {"1 0 arc 5 20 -10", false},       // likewise
        {"1 0 arc 5 0 2e28", false},       // a span no chord count can hold
        {"1 0 ring 5 2000000000", false},  // billions of pieces
        {"1 0 ring 5 361", false},         {"1 0 ring -3 6", false},
        {"1 0 arc -1 10 20", false},       {"1 0 radial -1 5 10", false},
        {"1 0 radial 5 1e30 10", false},   {"1 0 arc 1e30 10 20", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine::LogCapture log;
        const HandLevels levels = HandLevels::Parse(c.line);
        EXPECT_EQ(levels.Walls(1, 0).size(), c.kept ? 1u : 0u);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "Twistpath layout line 1 not understood"), !c.kept);
        SeededDraws draws;
        if (c.kept) EXPECT_FALSE(GenerateLevel(1, 0, levels, draws).pieces.empty());
    }
}

TEST(HandLevelsTest, ARefusedLineLeavesTheRestOfTheLevel) {
    engine::LogCapture log;
    const HandLevels levels = HandLevels::Parse("2 1 ring 5 40 0 1\n2 1 arc 5 400 10\n2 1 radial 5 9 38\n");
    ASSERT_EQ(levels.Walls(2, 1).size(), 2u);
    EXPECT_EQ(levels.Walls(2, 1)[1].kind, HandWall::Kind::Radial);
    EXPECT_TRUE(log.Contains("line 2 not understood"));
}

}  // namespace
}  // namespace twistpath
