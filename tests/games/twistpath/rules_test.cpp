/*
 * Checks the game's rules as plain functions of their arguments, with no scene loaded and no state
 * carried from one test to the next. Most cases are tables whose rows sit on both sides of a
 * threshold, and the input is streamed into the failure message to tell the rows apart. The same
 * bands of five levels run through ball counts, scores and colours, so a change to the band shows
 * up in several tests at once.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "games/twistpath/input/drag_step.h"
#include "games/twistpath/rules/ball_rules.h"
#include "games/twistpath/rules/colour_schemes.h"
#include "games/twistpath/rules/rotation.h"
#include "games/twistpath/rules/scoring.h"
#include "games/twistpath/rules/stored_records.h"
#include "games/twistpath/rules/transition.h"
#include "games/twistpath/screens/fades.h"

namespace twistpath {
namespace {

constexpr float kPi = 3.14159265f;

TEST(BallRulesTest, CountsSidesAndScales) {
    struct Case {
        int level, count, spawned, side;
    };
    // Each band of five levels adds 20 balls: level 26 opens the sixth band, 100 + 5 * 20 = 200.
    // Level 106 counts 520 but spawns 500, the cap, and the side follows the spawned number.
    const Case cases[] = {
        {1, 100, 100, 17},  {5, 100, 100, 17},   {6, 120, 120, 17},   {26, 200, 200, 17},
        {31, 220, 220, 18}, {101, 500, 500, 18}, {106, 520, 500, 18},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BallRules::GetBallsCnt(c.level), c.count) << c.level;
        EXPECT_EQ(BallRules::Spawned(c.level), c.spawned) << c.level;
        EXPECT_EQ(BallRules::BlobSide(c.spawned), c.side) << c.level;
    }
    // The side grows between 206 and 207 balls. Level counts go in twenties and miss this edge, so
    // it is tested directly.
    EXPECT_EQ(BallRules::BlobSide(206), 17);
    EXPECT_EQ(BallRules::BlobSide(207), 18);
    EXPECT_FLOAT_EQ(BallRules::BallScale(18), 11.0f / 18);
}

TEST(BallRulesTest, BlobStartsHalfASideLeftOfTheCentre) {
    // 100 balls on a side of 17: columns -8 ... -3, rows -8 ... 8, 4/17 apart.
    EXPECT_EQ(BallRules::BlobOffset(0, 17, 1), glm::vec2(-8 * 4.0f / 17, -8 * 4.0f / 17));
    // Balls fill a column before the next begins: 99 = 5 * 17 + 14 is column 5, row 14, and taking
    // 8 from each centres the square.
    EXPECT_EQ(BallRules::BlobOffset(99, 17, 1), glm::vec2(-3 * 4.0f / 17, (14 - 8) * 4.0f / 17));
    // Ball 16 ends the first column, at row +8; the scale of 0.3 shrinks both coordinates.
    EXPECT_EQ(BallRules::BlobOffset(16, 17, 0.3f), glm::vec2(-8 * 0.3f * 4 / 17, 8 * 0.3f * 4 / 17));
}

TEST(BallRulesTest, HuesByBand) {
    struct Case {
        int id;
        float hue;
    };
    // The first 100 ids share hue 60. After them the hue changes every 20 ids and the eight hues
    // repeat every 160: id 419 is (419 - 100) / 20 = 15, and 15 mod 8 = 7 gives the same 75 as id
    // 240.
    const Case cases[] = {{0, 60},   {99, 60},  {100, 120}, {119, 120}, {120, 190},
                          {140, 0},  {160, 30}, {180, 155}, {200, 90},  {220, 15},
                          {240, 75}, {259, 75}, {260, 120}, {419, 75},  {499, 30}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(BallRules::Hue(c.id), c.hue) << c.id;
    const engine::Color yellow = BallRules::ColorById(0);
    EXPECT_FLOAT_EQ(yellow.r, 1);
    EXPECT_FLOAT_EQ(yellow.g, 1);
    EXPECT_FLOAT_EQ(yellow.b, 0);
    const engine::Color green = BallRules::ColorById(100);
    EXPECT_FLOAT_EQ(green.r, 0);
    EXPECT_FLOAT_EQ(green.g, 1);
}

TEST(ScoringTest, BallsOutAndLeftOver) {
    struct Case {
        int level, spawned;
        int64_t perBall;
    };
    // When fewer balls spawn than the level counts, each is worth more: level 106 gives 106 * 520
    // / 500 = 110.24, cut to 110. Up to level 105 the two numbers agree and a ball scores the
    // level.
    const Case cases[] = {{1, 100, 1}, {105, 500, 105}, {106, 500, 110}, {300, 500, 300 * 1280 / 500}};
    for (const Case& c : cases) EXPECT_EQ(Scoring::BallOut(c.level, c.spawned), c.perBall) << c.level;
    // Balls left over score the plain level, 2 * 106, without that scaling.
    EXPECT_EQ(Scoring::BallsLeft(106, 2), 212);
    // Zero spawned balls give 0 instead of a division by zero.
    EXPECT_EQ(Scoring::BallOut(3, 0), 0);
}

TEST(ScoringTest, PerfectWindowAndBonus) {
    struct Case {
        int level;
        float allowance;
        int64_t bonus;
    };
    // The allowance is 3 - 0.2 * level seconds, never under 1, which level 10 reaches. The bonus
    // is level times the uncapped ball count: level 6 gives 6 * 120 = 720, and level 2000 uses
    // 8080 balls, not the 500 that spawn.
    const Case cases[] = {{1, 2.8f, 100},
                          {5, 2.0f, 500},
                          {6, 1.8f, 720},
                          {9, 1.2f, 1080},
                          {10, 1, 1200},
                          {40, 1, 40 * 240},
                          {2000, 1, 2000LL * (100 + 20 * 399)}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Scoring::PerfectAllowance(c.level), c.allowance, 1e-5) << c.level;
        EXPECT_EQ(Scoring::PerfectBonus(c.level), c.bonus) << c.level;
    }
    // Level 10 on a square maze: 1 s x 1.5 + 0.25 s after the first exit.
    EXPECT_TRUE(Scoring::IsPerfect(true, 11.74f, 10, 10, 1.5f));
    EXPECT_FALSE(Scoring::IsPerfect(true, 11.76f, 10, 10, 1.5f));
    EXPECT_FALSE(Scoring::IsPerfect(false, 10.1f, 10, 10, 1.5f));  // a ball stuck above the line
    // Level 1 on a factor of 1 allows 2.8 + 0.25 s, so the window that opens at 10 closes at
    // 13.05.
    EXPECT_TRUE(Scoring::IsPerfect(true, 13.04f, 10, 1, 1));
}

TEST(ScoringTest, StoredBestSaturates) {
    // The 64-bit score is held within 0 and the 32-bit maximum, where a plain cast of 2^40 would
    // keep just the low bits, all zero.
    EXPECT_EQ(Scoring::Stored(1234), 1234);
    EXPECT_EQ(Scoring::Stored(int64_t{1} << 40), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Scoring::Stored(-5), 0);
}

TEST(ColourSchemesTest, RowsRepeatEveryThirtyLevels) {
    struct Case {
        int level, row;
    };
    // The row is (level - 1) / 5 mod 6: level 30 gives 5 and level 31 wraps to 0.
    const Case cases[] = {{1, 0}, {5, 0}, {6, 1}, {11, 2}, {26, 5}, {30, 5}, {31, 0}, {61, 0}};
    for (const Case& c : cases) EXPECT_EQ(ColourSchemes::Row(c.level), c.row) << c.level;
    const ColourScheme first = ColourSchemes::ForLevel(31);
    EXPECT_EQ(first.walls, engine::Color::FromBytes(49, 56, 255));
    EXPECT_EQ(first.background, engine::Color::FromBytes(148, 157, 255));
    EXPECT_EQ(ColourSchemes::ForLevel(27).ball, engine::Color::FromBytes(255, 0, 3));
}

TEST(RotationTest, TargetFollowsInputWithinOneTurn) {
    EXPECT_FLOAT_EQ(Rotation::NextTarget(0, 0, 1), 90);
    EXPECT_FLOAT_EQ(Rotation::NextTarget(10, 0, -0.5f), -35);
    EXPECT_FLOAT_EQ(Rotation::NextTarget(0, 0, 10), 360);  // ten radians ask for 900 degrees
    // The limit is one turn from the second argument, not from zero: 300 - 900 = -600 is held at
    // 100 - 360 = -260.
    EXPECT_FLOAT_EQ(Rotation::NextTarget(300, 100, -10), -260);
    // A NaN step leaves the target as it was; added in, it would spoil every later target.
    EXPECT_FLOAT_EQ(Rotation::NextTarget(45, 0, std::numeric_limits<float>::quiet_NaN()), 45);
    EXPECT_FLOAT_EQ(Rotation::MoveToward(0, 720, 10), 10);
    // The last step is cut short so the rotation lands on the target and does not swing past it.
    EXPECT_FLOAT_EQ(Rotation::MoveToward(715, 720, 10), 720);
    EXPECT_FLOAT_EQ(Rotation::MoveToward(0, -90, 3.6f), -3.6f);
}

TEST(DragStepTest, WrapWeightAndCentre) {
    // Quarter turn clockwise at the centre's distance zero weight: up -> right is -pi/2.
    EXPECT_NEAR(DragStep::Between({0, 100}, {100, 0}, 1e9f), -kPi / 2, 1e-4);
    // Crossing the downward axis is a small step, not nearly a full turn.
    const float small = DragStep::Between({-1, -100}, {1, -100}, 1e9f);
    // The true step is about 0.02 radians; taken the wrong way round it would be near 6.26.
    EXPECT_LT(std::fabs(small), 0.05f);
    EXPECT_GT(small, 0);  // left to right below the centre is counter-clockwise
    // Weighted 4x at half the screen height.
    const float weighted = DragStep::Between({0, 500}, {500, 0}, 1000);
    // The weight multiplies the step after wrapping: the result is -2 pi, which wrapping
    // afterwards would turn into 0.
    EXPECT_NEAR(weighted, -kPi / 2 * 4, 1e-3);
    EXPECT_NEAR(DragStep::Wrap(3 * kPi / 2), -kPi / 2, 1e-5);
    EXPECT_NEAR(DragStep::Wrap(-3 * kPi / 2), kPi / 2, 1e-5);
    EXPECT_NEAR(DragStep::Wrap(0.5f), 0.5f, 1e-6);
    // A point exactly on the centre has no angle, so it is nudged to (0.1, 0.1). The next check
    // shows that other points are not shifted.
    EXPECT_EQ(DragStep::Centred({540, 960}, {1080, 1920}), glm::vec2(0.1f, 0.1f));
    EXPECT_EQ(DragStep::Centred({640, 960}, {1080, 1920}), glm::vec2(100, 0));
}

TEST(TransitionTest, CameraPanAndBallPull) {
    EXPECT_EQ(Transition::CameraAt(0), glm::vec3(0, 5, -60));
    EXPECT_EQ(Transition::CameraAt(2), glm::vec3(0, 5 - 72, -60));
    // Half of the 0.6 s pan covers half of the 36 units between mazes.
    EXPECT_NEAR(Transition::CameraDuringPan(1, 0.3f).y, 5 - 36 - 18, 1e-4);
    EXPECT_NEAR(Transition::CameraDuringPan(0, 0.6f).y, 5 - 36, 1e-4);
    // A ball above the line moves at most 60 units/s toward (0, -29 - 36i, 0).
    const glm::vec3 pulled = Transition::PullBall({0, 0, 0}, 0, 0.1f);
    EXPECT_NEAR(pulled.y, -6, 1e-4);
    // This ball is already low enough and keeps its place, even its x of 3, while one at -27.5 is
    // still pulled.
    EXPECT_EQ(Transition::PullBall({3, -28.5f, 0}, 0, 0.1f), glm::vec3(3, -28.5f, 0));
    EXPECT_EQ(Transition::PullBall({0, -27.5f, 0}, 0, 0.1f), glm::vec3(0, -29, 0));  // within one step
}

TEST(StoredRecordsTest, LevelFieldAndStoredLevel) {
    struct Case {
        const char* text;
        int level;
    };
    // Spaces around the number and a plus sign are accepted. Text that is no number, or a number
    // outside 1 to 100000, gives level 1, including one too long for an int.
    const Case cases[] = {{"42", 42},   {"0", 1},           {"-7", 1},     {"abc", 1},
                          {"", 1},      {"100000", 100000}, {"100001", 1}, {"99999999999999999999", 1},
                          {" 12 ", 12}, {"12a", 1},         {"+5", 5}};
    for (const Case& c : cases) EXPECT_EQ(StoredRecords::ParseLevelField(c.text), c.level) << c.text;
    struct Stored {
        int stored, level;
    };
    // A stored level is clamped to the nearer end, unlike typed text: 100001 reads as 100000 here
    // but parses as 1 above.
    for (const Stored& c : {Stored{0, 1}, Stored{-40, 1}, Stored{17, 17}, Stored{100000, 100000},
                            Stored{100001, 100000}, Stored{std::numeric_limits<int>::max(), 100000}})
        EXPECT_EQ(StoredRecords::ReadLevel(c.stored), c.level) << c.stored;
    EXPECT_EQ(StoredRecords::NextLevel(41), 42);
    EXPECT_EQ(StoredRecords::NextLevel(100000), 100000);
}

TEST(FadesTest, LabelsBannerLightHintAndNotice) {
    struct Alpha {
        float t, alpha;
    };
    // The label fades in and out symmetrically, at half strength 0.1 from either end.
    for (const Alpha& c : {Alpha{0, 0}, Alpha{0.1f, 0.5f}, Alpha{0.5f, 1}, Alpha{0.9f, 0.5f}, Alpha{1, 0}})
        EXPECT_NEAR(Fades::LabelAlpha(c.t), c.alpha, 1e-5) << c.t;
    EXPECT_EQ(Fades::ScoreLabelPosition(1, 7), glm::vec2(7, -750));
    EXPECT_FLOAT_EQ(Fades::PerfectBannerY(0), -600);
    struct Yaw {
        float t, yaw;
    };
    // The light rests at each end of its swing and passes the middle at 3 and, on the way back, at
    // 9.
    for (const Yaw& c :
         {Yaw{0, -30}, Yaw{0.59f, -30}, Yaw{3, 0}, Yaw{5.5f, 30}, Yaw{6.5f, 30}, Yaw{9, 0}, Yaw{11.9f, -30}})
        EXPECT_NEAR(Fades::LightYaw(c.t), c.yaw, 1e-4) << c.t;
    EXPECT_EQ(Fades::TouchIconPosition(0), glm::vec2(200, -700));
    EXPECT_EQ(Fades::TouchIconPosition(1), glm::vec2(500, -500));
    // Past 1 the icon does not run on beyond its end point: at 1.5 it is where it was at 0.5.
    EXPECT_EQ(Fades::TouchIconPosition(1.5f), Fades::TouchIconPosition(0.5f));
    EXPECT_EQ(Fades::NoticeFontSize(0), 0);
    EXPECT_EQ(Fades::NoticeFontSize(0.2f), 115);
    // The text overshoots to 215 before it settles at 200.
    EXPECT_EQ(Fades::NoticeFontSize(0.45f), 215);
    EXPECT_EQ(Fades::NoticeFontSize(0.6f), 200);
}

}  // namespace
}  // namespace twistpath
