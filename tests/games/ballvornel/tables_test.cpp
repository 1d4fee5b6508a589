/*
 * Pins lookup tables and small rules to known answers, without starting a scene. Where one rule
 * has many inputs, a parameterized test runs its body once per row, so a new case needs only a new
 * row; the other tests call the rule directly. Rows sit mostly at the borders, where an answer
 * changes to a fallback, a limit or null. Window size and the debug switches are shared static
 * state, so they are set inside the test that reads them.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "games/ballvornel/data/achievement_util.h"
#include "games/ballvornel/data/constant.h"
#include "games/ballvornel/rules/ab_test.h"
#include "games/ballvornel/rules/level_info.h"
#include "games/ballvornel/screens/result_control.h"
#include "games/ballvornel/screens/view_helper.h"
#include "games/ballvornel/stage/material_swap.h"

namespace ballvornel {
namespace {

struct ColourCase {
    const char* name;
    std::uint32_t rgb;
};

class ColourTest : public testing::TestWithParam<ColourCase> {};

// The tolerance of 0.0001 is far below one step of an 8-bit channel, 1/255 or about 0.0039, so a
// neighbouring colour would fail.
TEST_P(ColourTest, GivesThePatternColourOrTheFallback) {
    engine::Color expected = engine::Color::FromHex(GetParam().rgb);
    engine::Color c = Constant::GetColor(GetParam().name);
    EXPECT_NEAR(c.r, expected.r, 1e-4f);
    EXPECT_NEAR(c.g, expected.g, 1e-4f);
    EXPECT_NEAR(c.b, expected.b, 1e-4f);
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_EQ(Constant::GetColor(GetParam().name).r, c.r);  // cached answer
}

// Pattern1 and Pattern30 have their own colours, while Pattern0 and Pattern31, just outside them,
// get the fallback 0x3F646F. Environment1 and the empty name get it too, so an unknown name yields
// a colour and not an error.
INSTANTIATE_TEST_SUITE_P(Names, ColourTest,
                         testing::Values(ColourCase{"Pattern1", 0xE7C562}, ColourCase{"Pattern12", 0x7292AC},
                                         ColourCase{"Pattern30", 0x6669FF},
                                         ColourCase{"Environment6", 0x0D2D46},
                                         ColourCase{"Pattern0", 0x3F646F}, ColourCase{"Pattern31", 0x3F646F},
                                         ColourCase{"Environment1", 0x3F646F}, ColourCase{"", 0x3F646F}));

// An empty optional means that no path is given for the material, which differs from the default
// path that unmatched names receive.
struct SwapCase {
    const char* material;
    std::optional<std::string> path;
};

class MaterialSwapTest : public testing::TestWithParam<SwapCase> {};

TEST_P(MaterialSwapTest, TakesTheFirstKeyTheNameContains) {
    EXPECT_EQ(SwappedMaterialPath(GetParam().material, "Pattern4"), GetParam().path);
}

// The order of keys matters: the first name contains BaseFlat as well as BaseFlatNoShadow, and
// trying the short key first would lose the NoShadow variant. Its extra letters at both ends show
// that a key may sit anywhere in the name. Mover materials keep a path without the pattern,
// BlueCrystal gets none, and names without a key, even the empty one, take the pattern's Gradient.
INSTANTIATE_TEST_SUITE_P(
    Names, MaterialSwapTest,
    testing::Values(SwapCase{"xBaseFlatNoShadowy", "Material/Pattern4/FlatNoShadow"},
                    SwapCase{"BaseFlat", "Material/Pattern4/Flat"},
                    SwapCase{"BaseGradientLowNoShadow", "Material/Pattern4/GradientNoShadow"},
                    SwapCase{"BaseGradientLow", "Material/Pattern4/Gradient"},
                    SwapCase{"BaseMoverNoShadow", "Material/BaseMoverNoShadow"},
                    SwapCase{"BaseMover (Instance)", "Material/BaseMover"},
                    SwapCase{"BaseGradientNoShadow", "Material/Pattern4/GradientNoShadow"},
                    SwapCase{"BaseFlag", "Material/Pattern4/FlatNoShadow"},
                    SwapCase{"DebugRoad", "Material/Pattern4/Gradient"},
                    SwapCase{"BlueCrystal", std::nullopt}, SwapCase{"Anything", "Material/Pattern4/Gradient"},
                    SwapCase{"", "Material/Pattern4/Gradient"}));

struct ScreenCase {
    int width, height;
    bool tall;
};

class TallScreenTest : public testing::TestWithParam<ScreenCase> {};

// The expectation does not stop the test when it fails, so Reset still runs and the window size
// does not leak into later tests.
TEST_P(TallScreenTest, MatchesExactlyOneSize) {
    engine::Screen::SetWindowSize(GetParam().width, GetParam().height);
    EXPECT_EQ(ViewHelper::IsMatchedIPhoneXScreenSize(), GetParam().tall);
    engine::Screen::Reset();
}

// Being one pixel off in either direction of the size is enough to fail, so this is an exact match
// and not a minimum or a ratio.
INSTANTIATE_TEST_SUITE_P(Sizes, TallScreenTest,
                         testing::Values(ScreenCase{1125, 2436, true}, ScreenCase{1124, 2436, false},
                                         ScreenCase{1125, 2437, false}, ScreenCase{1080, 1920, false}));

TEST(RecordFormatTest, WritesSecondsWithTwoDecimals) {
    EXPECT_EQ(ViewHelper::FormatRecord(12345), "12.34");
    EXPECT_EQ(ViewHelper::FormatRecord(5), "0.00");
    EXPECT_EQ(ViewHelper::FormatRecord(1009), "1.00");
    EXPECT_EQ(ViewHelper::FormatLeaderboardRecord(1234), "12.34");
    EXPECT_EQ(ViewHelper::FormatLeaderboardRecord(7), "0.07");
}

struct CompletionCase {
    int progress, max;
    const char* line;
};

class CompletionTest : public testing::TestWithParam<CompletionCase> {};

TEST_P(CompletionTest, CountsHalfAShapeForTheOneInProgress) {
    EXPECT_EQ(CompletionLine(GetParam().progress, GetParam().max), GetParam().line);
}

// The rows fit (progress + 0.5) / max, rounded to the nearest percent: 0 of 8 is 6.25, shown as 6,
// and 1 of 8 is 18.75, shown as 19. With 8 of 8 the half shape would make 106.25, so the line
// stops at 100.
INSTANTIATE_TEST_SUITE_P(
    Tries, CompletionTest,
    testing::Values(CompletionCase{0, 8, "6% COMPLETED"}, CompletionCase{1, 8, "19% COMPLETED"},
                    CompletionCase{2, 5, "50% COMPLETED"}, CompletionCase{3, 8, "44% COMPLETED"},
                    CompletionCase{8, 8, "100% COMPLETED"}, CompletionCase{0, 1, "50% COMPLETED"}));

TEST(SwitchesTest, AnswerTheFixedValuesWhateverTheDebugSetters) {
    // The setters run first, so the answers below show that they change no switch. The text is
    // still kept and can be read back.
    ABTest::SetDebugSetting("anything");
    ABTest::SetDebugOldLevel(true);
    EXPECT_FALSE(ABTest::IsDebugOldLevel());
    EXPECT_TRUE(ABTest::IsChangeEveryLevel());
    EXPECT_FALSE(ABTest::IsNewScoreLogic());
    EXPECT_FALSE(ABTest::IsNewSkin());
    EXPECT_FALSE(ABTest::IsMoreBgPatterns());
    EXPECT_TRUE(ABTest::IsPositiveDeath());
    EXPECT_TRUE(ABTest::IsMap2Enabled());
    EXPECT_FALSE(ABTest::IsMapEnabled());
    EXPECT_FALSE(ABTest::IsIntrAdsFreq1());
    EXPECT_FALSE(ABTest::IsIntrAdsFreq2());
    EXPECT_FALSE(ABTest::IsOverviewOfLevelEnabled());
    EXPECT_FALSE(ABTest::IsFlagAndGoalShinyEnabled());
    EXPECT_FALSE(ABTest::IsContinuousLevelEnabled());
    EXPECT_EQ(ABTest::DebugSetting(), "anything");
}

// At either end a move is ignored without wrapping round. In the middle, 5 goes to 6, 5 and then
// 4, so each call moves by one level.
TEST(LevelInfoTest, StaysWithinOneTo999) {
    LevelInfo top(999, Difficulty::Normal);
    top.Increment();
    EXPECT_EQ(top.level, 999);
    EXPECT_FALSE(top.HasNext());
    LevelInfo bottom(1, Difficulty::Hard);
    bottom.Decrement();
    EXPECT_EQ(bottom.level, 1);
    EXPECT_FALSE(bottom.HasPrev());
    LevelInfo mid(5, Difficulty::Expert);
    mid.Increment();
    mid.Decrement();
    mid.Decrement();
    EXPECT_EQ(mid.level, 4);
}

TEST(TrophyTableTest, AnswersByDifficultyAnd10000WithoutARow) {
    EXPECT_EQ(Constant::GetTrophyRecord(10, Difficulty::Normal), 22600);
    EXPECT_EQ(Constant::GetTrophyRecord(10, Difficulty::Hard), 14800);
    EXPECT_EQ(Constant::GetTrophyRecord(30, Difficulty::Expert), 9100);
    // Level 31 has no row, and the caller gets 10000 instead of an error or zero.
    EXPECT_EQ(Constant::GetTrophyRecord(31, Difficulty::Normal), 10000);
    // The shown names do not follow the enum: Hard reads EXPERT, and Expert reads EXPERT45°. Code
    // that compares shown text with enum names would pick the wrong difficulty.
    EXPECT_EQ(Constant::GetDifficultyName(Difficulty::Hard), "EXPERT");
    EXPECT_EQ(Constant::GetDifficultyName(Difficulty::Expert), "EXPERT45°");
    EXPECT_EQ(Constant::GetDifficultyName(Difficulty::Normal), "NORMAL");
}

// The weights 1 and 3 add up to 4. Roll 0 falls in the first share and gives 7; rolls 1 to 3 fall
// in the second and give 9. With no entries, or a total weight of zero, nothing can be drawn and
// the answer is 0.
TEST(UtilLotTest, WalksTheWeightsInOrder) {
    std::vector<std::pair<int, int>> weights = {{7, 1}, {9, 3}};
    EXPECT_EQ(UtilLot::Draw(weights, 0), 7);
    for (int r : {1, 2, 3}) EXPECT_EQ(UtilLot::Draw(weights, r), 9);
    EXPECT_EQ(UtilLot::Draw({}), 0);
    EXPECT_EQ(UtilLot::Draw({{4, 0}}), 0);
}

TEST(AchievementListTest, HoldsEighteenBallRowsAndNoEnvironmentRows) {
    EXPECT_EQ(Constant::GetAchievementDataList().size(), 18u);
    EXPECT_TRUE(Constant::GetEnvironmentDataList().empty());
    // The null check has to stop the test here, since the next line reads through the pointer. An
    // id without a row, such as 41, gives null.
    ASSERT_NE(Constant::GetAchievementData(24), nullptr);
    EXPECT_EQ(Constant::GetAchievementData(24)->itemId, 401);
    EXPECT_EQ(Constant::GetAchievementData(41), nullptr);
}

}  // namespace
}  // namespace ballvornel
