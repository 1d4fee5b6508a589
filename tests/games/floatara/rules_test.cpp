// The pure rules: colour parsing and the colour table, the order of sections, the texts of counts
// and scores, the level select and the section text format.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/core/log.h"
#include "games/floatara/rules/color_tint.h"
#include "games/floatara/rules/level_select.h"
#include "games/floatara/rules/score_text.h"
#include "games/floatara/rules/section_order.h"
#include "games/floatara/rules/section_template.h"
#include "games/floatara/util/quillo_utils.h"

namespace floatara {
namespace {

// Each pair of hex digits is one byte: ee reads as 238, 40 as 64 and 35 as 53. The first two rows
// differ only in letter case and must give the same colour. A fourth pair is alpha, so 80 gives
// 128.
TEST(HexToColorTest, ReadsBytesAndOptionalAlpha) {
    struct Case {
        const char* hex;
        engine::Color expected;
    };
    const Case cases[] = {
        {"ee4035", engine::Color::FromBytes(238, 64, 53)},
        {"EE4035", engine::Color::FromBytes(238, 64, 53)},
        {"0392cf80", engine::Color::FromBytes(3, 146, 207, 128)},
        {"0392cf8", engine::Color::FromBytes(3, 146, 207)},  // seven digits: opaque
        {"000000", engine::Color::FromBytes(0, 0, 0)},
        {"ffffffff", engine::Color::FromBytes(255, 255, 255, 255)},
    };
    for (const Case& c : cases) {
        engine::Color got = QuilloUtils::HexToColor(c.hex);
        EXPECT_FLOAT_EQ(got.r, c.expected.r) << c.hex;
        EXPECT_FLOAT_EQ(got.g, c.expected.g) << c.hex;
        EXPECT_FLOAT_EQ(got.b, c.expected.b) << c.hex;
        EXPECT_FLOAT_EQ(got.a, c.expected.a) << c.hex;
    }
}

// The four texts fail in different ways: nothing at all, too few digits, letters outside the hex
// range, and a space within six characters, which a check of the length alone would let through.
TEST(HexToColorTest, BadTextIsLoggedAndReadsAsBlack) {
    for (const char* bad : {"", "ee40", "zz4035", "ee40 5"}) {
        // A new capture for each text makes each one log its own warning. One capture around the
        // loop would let the first warning satisfy all the later checks.
        engine::LogCapture log;
        EXPECT_EQ(QuilloUtils::HexToColor(bad), engine::Color::Black()) << bad;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Not a colour")) << bad;
    }
}

// Twenty-seven templates reach past both ends of the table: index 0 comes before the first row's
// template, and 25 and 26 come after the last one.
TEST(ColorTableTest, TemplatesOneToTwentyFourTakeEntriesZeroToTwentyThree) {
    std::vector<std::shared_ptr<SectionTemplate>> levels;
    engine::Color own = engine::Color::FromHex(0x123456);
    for (int i = 0; i < 27; ++i) {
        // A new template starts with gradActive true. The checks on templates 0 and 25 rely on
        // that, since nothing here sets it.
        auto s = std::make_shared<SectionTemplate>();
        s->back = s->grad = own;
        levels.push_back(s);
    }
    ApplyColorTable(levels);
    EXPECT_EQ(levels[0]->back, own) << "template 0 keeps its colours";
    EXPECT_TRUE(levels[0]->gradActive);
    for (int i = 1; i <= 24; ++i) {
        // Template numbers run one ahead of the table: template 1 takes colors[0] and template 24
        // takes colors[23].
        engine::Color entry = QuilloUtils::HexToColor(QuilloUtils::colors[i - 1]);
        EXPECT_EQ(levels[i]->back, entry) << i;
        EXPECT_EQ(levels[i]->grad, entry) << i;
        EXPECT_FALSE(levels[i]->gradActive) << i;
    }
    EXPECT_EQ(levels[25]->back, own) << "there is no row 25";
    EXPECT_EQ(levels[26]->back, own);
    EXPECT_TRUE(levels[25]->gradActive);
}

TEST(ColorTableTest, ShortListsAndMissingBackgroundsAreSkipped) {
    // The vector starts with three null pointers, so the loop below must fill it before the table
    // is applied.
    std::vector<std::shared_ptr<SectionTemplate>> levels(3);
    for (auto& l : levels) l = std::make_shared<SectionTemplate>();
    levels[1]->hasBack = false;
    engine::LogCapture log;
    ApplyColorTable(levels);
    EXPECT_TRUE(levels[1]->gradActive) << "a template without a background is left alone";
    EXPECT_TRUE(log.Contains("has no LevelBack"));
    // Skipping template 1 does not shift the rows. Template 2 still takes colors[1], not the row
    // that template 1 left unused.
    EXPECT_EQ(levels[2]->back, QuilloUtils::HexToColor(QuilloUtils::colors[1]));
    ApplyColorTable({});  // nothing to tint, nothing read past the end
}

// Draws from a script, in turn.
IndexDraw Scripted(std::vector<int> draws, int* used = nullptr) {
    // The position is shared so that copies of the returned function carry on from one another
    // instead of each restarting the script. It also lets the lambda advance the position without
    // being mutable.
    auto at = std::make_shared<size_t>(0);
    return [draws, at, used](int count) {
        // The script wraps round at its end, and the remainder keeps the result below count: a
        // scripted 5 with a count of 3 gives 2. Both the script and count must be non-empty, or
        // the remainder divides by zero.
        int r = draws[(*at)++ % draws.size()] % count;
        if (used) ++*used;
        return r;
    };
}

// Index 0 is used at the start. The first pick drops 0 and 0 and takes 2; the second goes on in
// the same script, drops 0 and 2, and takes 1.
TEST(SectionOrderTest, ACycleUsesEveryTemplateBeforeAnyRepeats) {
    std::vector<int> done;
    AddIndex(done, 0);
    // Draws that keep proposing used indices are dropped.
    IndexDraw draw = Scripted({0, 0, 2, 0, 2, 1});
    int first = NextIndex(done, 3, draw);
    EXPECT_EQ(first, 2);
    AddIndex(done, first);
    int second = NextIndex(done, 3, draw);
    EXPECT_EQ(second, 1);
    AddIndex(done, second);
    // Full: the list empties, that draw is dropped, and all three are possible again.
    int third = NextIndex(done, 3, Scripted({2, 0}));
    // NextIndex may empty the list but does not record its pick, so the list is still empty after
    // 0 is returned. The caller has to pass the pick to AddIndex, or it can come up again.
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(third, 0);
}

// With 0 already used, 24 of the 25 indices are left and the loop makes 24 picks. The list
// therefore fills only after the last pick, and no new cycle starts inside the loop.
TEST(SectionOrderTest, RandomPicksNeverRepeatWithinACycle) {
    std::vector<int> done{0};
    std::map<int, int> seen;
    unsigned state = 7;
    IndexDraw lcg = [&state](int count) {
        // Unsigned arithmetic wraps on overflow by definition, so the fixed seed gives the same
        // sequence on every run.
        state = state * 1103515245u + 12345u;
        // The draw uses the upper bits because the low bits of such a generator repeat after short
        // periods.
        return static_cast<int>((state >> 16) % static_cast<unsigned>(count));
    };
    for (int i = 1; i < 25; ++i) {
        int r = NextIndex(done, 25, lcg);
        // The map creates a count of 0 for a new index, and the increment returns the old value,
        // so a second sight of the same index compares 1 with 0 and fails.
        EXPECT_EQ(seen[r]++, 0) << "index " << r << " repeated at pick " << i;
        EXPECT_NE(r, 0) << "template 0 counts as used from the start";
        AddIndex(done, r);
    }
}

// Indices stay in the order they first arrived: 3, 1, 3, 3, 1 leaves 3 then 1.
TEST(SectionOrderTest, AddIndexKeepsOneOfEach) {
    std::vector<int> done;
    for (int i : {3, 1, 3, 3, 1}) AddIndex(done, i);
    EXPECT_EQ(done, (std::vector<int>{3, 1}));
}

// With no templates the answer is -1, and it must come before any draw: a draw with a count of 0
// would divide by zero in the script.
TEST(SectionOrderTest, AnEmptyListHasNothingToDraw) {
    std::vector<int> done;
    int draws = 0;
    EXPECT_EQ(NextIndex(done, 0, Scripted({0}, &draws)), -1);
    EXPECT_EQ(draws, 0);
}

// The text in play holds the count between 0 and 55, so 56 shows as 55 and -3 as 0. The results
// text prints the count as it is. The 25 after the slash is fixed and does not limit the count.
TEST(LevelTextTest, InPlayClampsAtFiftyFiveResultsDoNot) {
    struct Case {
        int count;
        const char* play;
        const char* results;
    };
    const Case cases[] = {{0, "0 /25", "0 /25"},
                          {25, "25 /25", "25 /25"},
                          {55, "55 /25", "55 /25"},
                          {56, "55 /25", "56 /25"},
                          {-3, "0 /25", "-3 /25"}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelText(c.count), c.play) << c.count;
        EXPECT_EQ(ResultsLevelText(c.count), c.results) << c.count;
    }
}

// The shown text rounds halves up, so 10.5 reads 11, where printf's usual rounding to even would
// give 10. The stored number drops the fraction, so 99.99 shows as 100 but is stored as 99.
TEST(ScoreTextTest, ShownRoundedStoredCut) {
    struct Case {
        float score;
        const char* shown;
        int stored;
    };
    const Case cases[] = {{0, "0", 0},       {10.6f, "11", 10}, {10.4f, "10", 10},
                          {10.5f, "11", 10}, {0.49f, "0", 0},   {99.99f, "100", 99}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormatF0(c.score), c.shown) << c.score;
        EXPECT_EQ(CutTowardZero(c.score), c.stored) << c.score;
    }
}

TEST(ScoreTextTest, HugeCountsStayShort) {
    struct Case {
        int count;
        const char* shown;
    };
    // Counts stay in full up to 9999. Above that, digits are cut and not rounded, so 999999 is
    // 999K, not 1M. Millions and billions keep one decimal unless it is zero. The last row is the
    // lowest int, whose positive counterpart does not fit in an int.
    const Case cases[] = {{0, "0"},
                          {9999, "9999"},
                          {10000, "10K"},
                          {12345, "12K"},
                          {999999, "999K"},
                          {1000000, "1M"},
                          {1250000, "1.2M"},
                          {-20000, "-20K"},
                          {2147483647, "2.1B"},
                          {-2147483647 - 1, "-2.1B"}};
    for (const Case& c : cases) EXPECT_EQ(ShortCount(c.count), c.shown) << c.count;
}

TEST(LevelSelectTest, AcceptsMinusOneUpToTheLastTemplate) {
    struct Case {
        const char* text;
        std::optional<int> level;
    };
    // With 25 templates the range is -1 to 24. Spaces around the number are accepted, but anything
    // left over after it, as in 3a or 1.5, refuses the whole text. The eleven-digit number does
    // not fit an int and must be refused, not wrapped.
    const Case cases[] = {{"-1", -1},
                          {"0", 0},
                          {"24", 24},
                          {" 7 ", 7},
                          {"25", std::nullopt},
                          {"-2", std::nullopt},
                          {"", std::nullopt},
                          {"3a", std::nullopt},
                          {"abc", std::nullopt},
                          {"1.5", std::nullopt},
                          {"99999999999", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ParseLevelSelect(c.text, 25), c.level) << '"' << c.text << '"';
}

// The lower limit is 0 here, so -1 is refused although the level select accepts it.
TEST(LevelSelectTest, SectionNamesAreTemplateIndicesOnly) {
    EXPECT_EQ(ParseSectionIndex("0", 25), 0);
    EXPECT_EQ(ParseSectionIndex("24", 25), 24);
    for (const char* bad : {"-1", "25", "Section", "", "3x"})
        EXPECT_EQ(ParseSectionIndex(bad, 25), std::nullopt) << bad;
}

TEST(SectionFormatTest, ReadsEveryKind) {
    // Each line starts with its kind, followed by key=value pairs and bare flags such as random
    // and locked. The back line takes two colours, first back and then grad.
    SectionTemplate s = ParseSection("t", R"(# comment
back ee4035 0392cf
height 20
box at=1,2 size=3,0.5 turn=15 vel=0.5,-1 spin=90 gravity=0.3 gravityAt=6 random
circle at=0,4 size=1,1 addVel=0,-2 velocityAt=3 addSpin=10 mass=5 massAt=-1 locked bodyMass=2 fall=1
triangle at=0,8 size=1,1 pivot=0,9
repeat from=-3,0 delay=1 every=2 count=2.5 build=0.2,-0.1 shape=circle size=0.8,0.8 random
rain at=0,5
)");
    EXPECT_EQ(s.back, QuilloUtils::HexToColor("ee4035"));
    EXPECT_EQ(s.grad, QuilloUtils::HexToColor("0392cf"));
    EXPECT_FLOAT_EQ(s.height, 20);
    ASSERT_EQ(s.obstacles.size(), 3u);
    const ObstacleSpec& box = s.obstacles[0];
    EXPECT_EQ(box.shape, ObstacleShape::Box);
    EXPECT_EQ(box.position, glm::vec2(1, 2));
    EXPECT_EQ(box.size, glm::vec2(3, 0.5f));
    EXPECT_FLOAT_EQ(box.turn, 15);
    EXPECT_EQ(box.velocity, glm::vec2(0.5f, -1));
    EXPECT_FLOAT_EQ(box.angularVelocity, 90);
    EXPECT_FLOAT_EQ(box.gravityScale, 0.3f);
    EXPECT_FLOAT_EQ(box.gravityHeight, 6);
    EXPECT_TRUE(box.randomizer);
    EXPECT_FALSE(box.locked);
    const ObstacleSpec& circle = s.obstacles[1];
    EXPECT_EQ(circle.additionalVelocity, glm::vec2(0, -2));
    EXPECT_FLOAT_EQ(circle.velocityHeight, 3);
    EXPECT_FLOAT_EQ(circle.additionalAngular, 10);
    EXPECT_FLOAT_EQ(circle.mass, 5);
    EXPECT_FLOAT_EQ(circle.massHeight, -1);
    EXPECT_TRUE(circle.locked);
    EXPECT_FLOAT_EQ(circle.bodyMass, 2);
    EXPECT_FLOAT_EQ(circle.bodyGravity, 1);
    EXPECT_EQ(circle.velocity, glm::vec2(0, -1.34f)) << "sections fall at the backdrop's speed by default";
    // The pivot is optional and has to be checked before it is read, because reading an empty
    // optional is undefined.
    ASSERT_TRUE(s.obstacles[2].pivot.has_value());
    EXPECT_EQ(*s.obstacles[2].pivot, glm::vec2(0, 9));
    ASSERT_EQ(s.repeaters.size(), 1u);
    // A repeat line fills two things: from, delay, every, count and build go to the repeater
    // itself, while shape, size and random describe the obstacle nested in it. The count stays
    // fractional.
    const RepeaterSpec& r = s.repeaters[0];
    EXPECT_EQ(r.position, glm::vec2(-3, 0));
    EXPECT_FLOAT_EQ(r.delay, 1);
    EXPECT_FLOAT_EQ(r.time, 2);
    EXPECT_FLOAT_EQ(r.count, 2.5f);
    EXPECT_EQ(r.buildVelocity, glm::vec2(0.2f, -0.1f));
    EXPECT_EQ(r.obstacle.shape, ObstacleShape::Circle);
    EXPECT_TRUE(r.obstacle.randomizer);
    ASSERT_EQ(s.rains.size(), 1u);
    EXPECT_EQ(s.rains[0], glm::vec2(0, 5));
}

TEST(SectionFormatTest, UnreadableLinesAreLoggedWithTheirNumberAndSkipped) {
    engine::LogCapture log;
    SectionTemplate s = ParseSection("bad",
                                     "box at=0,0 size=1,1\nstar at=1,1\nbox at=x,1\nbox size=0,1\n"
                                     "box at=0,0 wobble=3\nrepeat every=0\nback none\nbox at=0,1\n");
    EXPECT_EQ(s.obstacles.size(), 2u);
    EXPECT_TRUE(s.repeaters.empty());
    EXPECT_FALSE(s.hasBack);
    for (int line : {2, 3, 4, 5, 6})
        EXPECT_TRUE(log.Contains("Section bad line " + std::to_string(line) + " not read")) << line;
    EXPECT_FALSE(log.Contains("line 1 "));
    EXPECT_FALSE(log.Contains("line 8 "));
}

TEST(SectionFormatTest, NumbersNoSectionCanBePlayedWithAreRefused) {
    struct Case {
        const char* line;
        bool read;
    };
    // C's number parsing accepts nan and inf as numbers, so a successful parse is not enough and
    // the value itself has to be checked. The size rows mark a limit: 20 is read and 21 is
    // refused.
    const Case cases[] = {
        {"box at=nan,0", false},          {"box at=0,inf", false},
        {"box size=1e30,1", false},       {"box size=21,1", false},
        {"circle spin=1e30", false},      {"box vel=0,-infinity", false},
        {"repeat every=1e-30", false},    {"repeat every=1 count=1e9", false},
        {"repeat every=1 count=-1", false}, {"height 1e30", false},
        {"height 0", false},              {"height -5", false},
        {"box size=20,20 spin=-160", true}, {"repeat every=0.1 count=100", true},
        {"box at=-3.2,27 gravityAt=-100", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine::LogCapture log;
        SectionTemplate s = ParseSection("odd", c.line);
        // Each accepted row adds exactly one obstacle or repeater, so the sum is 1. The height
        // term compares with a default template, so a refused height that still changed the
        // section would make the sum 1 and fail.
        EXPECT_EQ(s.obstacles.size() + s.repeaters.size() + (s.height != SectionTemplate{}.height),
                  c.read ? 1u : 0u);
        EXPECT_EQ(log.Contains("Section odd line 1 not read"), !c.read);
    }
}

}  // namespace
}  // namespace floatara
