/*
 * Checks the text formats behind the levels: the shape list of one level, the path it is loaded
 * from, the pattern name a level number gives, and the gem table. The two parsers treat bad input
 * differently: one unreadable line makes a level text fail as a whole, while the gem table drops
 * the line and keeps the rest. Both report it as an error, so the tests capture the log before
 * they parse.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "games/ballvornel/level/gem_table.h"
#include "games/ballvornel/level/level_text.h"

namespace ballvornel {
namespace {

struct ParseCase {
    const char* name;
    const char* text;
    // Empty both for a refused text and for a readable one without shapes, which is why the flag
    // below exists.
    std::vector<ShapeInfo> shapes;  // expected when readable
    bool readable = true;
};

class LevelTextTest : public testing::TestWithParam<ParseCase> {};

TEST_P(LevelTextTest, ReadsTheShapesUpToTheFirstEmptyLine) {
    engine::LogCapture log;
    const ParseCase& c = GetParam();
    std::optional<StageInfo> info = ParseLevelText(c.text);
    ASSERT_EQ(info.has_value(), c.readable);
    // A refused text must give no value and also log the error. The return keeps the empty
    // optional from being dereferenced below.
    if (!c.readable) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Level line cannot be read"));
        return;
    }
    EXPECT_EQ(info->shapeList, c.shapes);
}

// The first line is a header and gives no shape, and an empty header already ends the level. Turns
// are accepted from -360 to 360 inclusive; gem values of 0 and 99 pass, while -1 and 2147483647
// are refused. The lambda turns each case's name into the test name, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, LevelTextTest,
    testing::Values(
        ParseCase{"Lf", "head\nDisc 90 1\nRing -45 2\n", {{"Disc", 90, 1}, {"Ring", -45, 2}}},
        ParseCase{"CrLf", "head\r\nDisc 90 1\r\nRing -45 2\r\n", {{"Disc", 90, 1}, {"Ring", -45, 2}}},
        ParseCase{"NoFinalNewline", "head\nDisc +30 0", {{"Disc", 30, 0}}},
        ParseCase{"BlankLineEndsTheLevel", "head\nDisc 0 0\n\nRing 0 0\n", {{"Disc", 0, 0}}},
        ParseCase{"LoneCarriageReturnEndsTheLevel", "head\r\nDisc 0 0\r\n\r\nRing 0 0\r\n", {{"Disc", 0, 0}}},
        ParseCase{"EmptyHeaderMeansNoShapes", "\nDisc 0 0\n", {}}, ParseCase{"EmptyText", "", {}},
        ParseCase{"ExtraFieldsIgnored", "head\nDisc 15 2 spare words\n", {{"Disc", 15, 2}}},
        ParseCase{"SingleShape", "head\nBowl 0 1\n", {{"Bowl", 0, 1}}},
        ParseCase{"ShortLine", "head\nDisc 90\n", {}, false},
        ParseCase{"NameOnly", "head\nDisc\n", {}, false},
        ParseCase{"BadTurn", "head\nDisc ninety 1\n", {}, false},
        ParseCase{"BadGemValue", "head\nDisc 90 1x\n", {}, false},
        ParseCase{"DoubleSpaceLeavesAnEmptyField", "head\nDisc  90 1\n", {}, false},
        ParseCase{"WholeTurnsEitherWay", "head\nDisc 360 0\nRing -360 99\n", {{"Disc", 360, 0}, {"Ring", -360, 99}}},
        ParseCase{"TurnPastAWholeTurn", "head\nDisc 2147483647 1\n", {}, false},
        ParseCase{"TurnPastAWholeTurnBack", "head\nDisc -361 1\n", {}, false},
        ParseCase{"NegativeGemValue", "head\nDisc 0 -1\n", {}, false},
        ParseCase{"HugeGemValue", "head\nDisc 0 2147483647\n", {}, false}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(LevelTextPathTest, NamesTheLevelFolderOfTheMapVariant) {
    EXPECT_EQ(LevelTextPath(27), "ballvornel/Level3/27");
}

struct PatternCase {
    int level;
    const char* pattern;
};

class PatternTest : public testing::TestWithParam<PatternCase> {};

TEST_P(PatternTest, ChangesEveryLevelThroughThirtyOnePatterns) {
    EXPECT_EQ(GetMaterialType(GetParam().level), GetParam().pattern);
}

// The pattern number is (level - 1) % 31: level 31 gives 30, level 32 wraps to 0, and 999 gives
// 998 % 31 = 6.
INSTANTIATE_TEST_SUITE_P(Levels, PatternTest,
                         testing::Values(PatternCase{1, "Pattern0"}, PatternCase{2, "Pattern1"},
                                         PatternCase{31, "Pattern30"}, PatternCase{32, "Pattern0"},
                                         PatternCase{63, "Pattern0"}, PatternCase{999, "Pattern6"}));

TEST(GemTableTest, ReadsLevelsAndGemsSkippingWhatCannotBeRead) {
    engine::LogCapture log;
    // The three errors come from "three 4", "5" and "9 x"; the blank line and the extra word are
    // not errors. Level 2 appears twice and ends with 7, the value of its later line.
    std::map<int, int> table = ParseGemTable("1 3\r\n\n2 0 extra\nthree 4\n5\n2 7\n9 x\n");
    EXPECT_EQ(table, (std::map<int, int>{{1, 3}, {2, 7}}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

}  // namespace
}  // namespace ballvornel
