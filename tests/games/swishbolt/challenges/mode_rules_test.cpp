/*
 * Plays short scripted runs of the challenge modes and compares score, timer, hoops, balls and
 * screens with tables of expected values. A run starts with StartChallenge; taps, baskets and
 * ground contacts are then fed to it, RunSeconds or Step lets game time pass, and the results are
 * read from the mode, the challenge and the UI. The mode and the challenge hold separate scores,
 * so several tests compare both. Tests that loop over modes leave one run before starting the
 * next, because the manager, UI and prefs carry over between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "challenge_fixture.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/resources/templates.h"
#include "games/swishbolt/challenges/challenge_manager.h"
#include "games/swishbolt/modes/chaos_hoops_game_mode.h"
#include "games/swishbolt/modes/colored_hoops_mode.h"
#include "games/swishbolt/modes/crazy_hoop_game_mode.h"
#include "games/swishbolt/modes/cut_the_rope_mode.h"
#include "games/swishbolt/modes/deadly_roof_bottom_game_mode.h"
#include "games/swishbolt/modes/meteor_jam_with_moving_hoops_game_mode.h"
#include "games/swishbolt/modes/mode_names.h"
#include "games/swishbolt/modes/moving_hoops_game_mode.h"
#include "games/swishbolt/modes/normal_like_game_mode.h"
#include "games/swishbolt/modes/reverse_dunk_game_mode.h"
#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/rules/hoop.h"
#include "games/swishbolt/rules/wall_kinds.h"
#include "games/swishbolt/rules/walls.h"
#include "games/swishbolt/screens/ui_manager.h"

namespace swishbolt::test {
namespace {

using ModeRulesTest = ChallengeGameTest;

// Searching backwards from position 0 can match just at the start, so this is a prefix test. It
// accepts both "MeteorJam" and "MeteorJamWithMovingHoops", which share the two-tap shot.
bool IsMeteor(const std::string& mode) {
    return mode.rfind("MeteorJam", 0) == 0;
}

// The taps that send a shot: none for the ordinary modes, the hop and the dive for a meteor.
class ModeTest : public ChallengeGameTest {
protected:
    // Modes outside these two branches get no tap at all, so for them a following Basket or
    // TouchGround acts on the ball as it stands. The rope needs one tap, the cut.
    void Shoot(const std::string& mode) {
        if (IsMeteor(mode)) {
            TapField();
            TapField();
        } else if (mode == "CutTheRope") {
            TapField();
        }
    }
    // Loses the ball of the shot: the timer runs out first in a timed mode.
    void LoseBall(const std::string& mode) {
        // The cast picks out the modes that have a timer; for the others the ground contact alone
        // has to lose the ball. The tap is there because most timers wait for one. The loop stops
        // after 300 steps, so a timer that does not drain makes the test fail later instead of
        // hanging it.
        if (auto* timed = dynamic_cast<NormalLikeGameMode*>(Mode())) {
            if (timed->Timer() > 0) TapField();
            for (int i = 0; i < 60 * 5 && timed->Timer() > 0; ++i) Step();
        }
        Shoot(mode);
        // This has to come after the timer has run out: with time left, or with no timer at all, a
        // timed mode treats the ground as harmless and no offer would open.
        TouchGround();
        // Meteors and ropes shrink away first.
        RunSeconds(0.8f);
    }
    // These three read the active flag of the screen objects, so they report what the UI shows,
    // not what the mode has decided. The result screens follow the mode's decision by a frame,
    // hence the Step before Failed or Succeeded in several tests.
    bool OfferShown() const { return Ui().references.rewardedVideoObject->ActiveSelf(); }
    bool Failed() const { return Ui().references.challengeFailedObject->ActiveSelf(); }
    bool Succeeded() const { return Ui().references.challengeSuccessObject->ActiveSelf(); }
};

// Follows one timer through three stages: waiting, after a tap, after a basket. The expected
// values count half a second of play inside Basket, which is where the 0.5 and 1.5 below come
// from.
TEST_F(ModeTest, TimerRules) {
    struct Case {
        std::string mode;
        // A negative time gives the challenge no clock of its own; the mode then has a timer only
        // if normalTimer is set.
        float time;
        // Where the mode supports it, this replaces the challenge time: NormalLike with 20 starts
        // at 10. ColoredHoops keeps its own 15 even with the flag set.
        bool normalTimer;
        bool barShown;
        // Checked before any input, so it is also the value the timer must still have after an
        // idle second.
        float start;
        bool tapStartsIt;  // else the first point does
        bool basketRefills;
    };
    const Case cases[] = {
        {"NormalLike", 20, true, true, 10, true, true},
        {"NormalLike", -1, false, false, NormalLikeGameMode::kNoTimer, true, false},
        {"NormalLike", 20, false, true, 20, true, false},
        {"NormalLikeWithoutMult", 20, true, true, 10, true, true},
        {"NoPerfectNoPoint", 20, true, true, 10, true, false},
        {"PerfectOrDie", 20, true, true, 10, true, false},
        {"ChaosHoops", 12, false, true, 12, true, false},
        {"ColoredHoops", 15, true, true, 15, false, true},
        {"ColoredHoops", -1, false, false, NormalLikeGameMode::kNoTimer, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode + " time " + std::to_string(c.time) + (c.normalTimer ? " normal timer" : ""));
        StartChallenge({c.mode, 100, c.time, c.normalTimer});
        auto& mode = ModeAs<NormalLikeGameMode>();
        EXPECT_EQ(TimerBarShown(), c.barShown);
        EXPECT_FLOAT_EQ(mode.TimerStart(), c.start);
        RunSeconds(1);
        EXPECT_FLOAT_EQ(mode.Timer(), c.start) << "the timer waits for the player";
        TapField();
        RunSeconds(1);
        // A row without a clock keeps its start value through the tap and the basket, whatever the
        // other flags say. That is why both checks below combine their flag with this one.
        bool drains = c.time >= 0 || c.normalTimer;
        // A timer of 20 reads about 19 here. ColoredHoops takes the other branch: its clock is
        // still full, as no point has been scored yet.
        if (c.tapStartsIt && drains)
            EXPECT_NEAR(mode.Timer(), c.start - 1 - 2 * kDt, 0.05f);
        else
            EXPECT_FLOAT_EQ(mode.Timer(), c.start);
        Basket(true);
        float afterBasket = mode.Timer();
        // A refill wipes out the second already spent: a start of 10 gives 10 - 0.5 * 1.1 = 9.45.
        // Without a refill the drain simply goes on at rate 1, so 20 becomes about 18.5.
        if (c.basketRefills && drains) {
            EXPECT_NEAR(afterBasket, c.start - 0.5f * 1.1f, 0.05f) << "refilled, then drained 0.1 faster";
            EXPECT_FLOAT_EQ(mode.TimerSpeedMultiplier(), 1.1f);
        } else if (drains) {
            EXPECT_NEAR(afterBasket, c.start - 1.5f - 2 * kDt, 0.05f);
        } else {
            EXPECT_FLOAT_EQ(afterBasket, c.start);
        }
        Ui().CALLBACK_BUTTON_QuitGame();
        RunSeconds(1);
        EXPECT_EQ(Mode(), nullptr);
        EXPECT_TRUE(TimerBarShown()) << "leaving the run shows the timer bar again";
    }
}

// Runs a string of baskets per mode and checks the running totals after each one. NormalLike
// doubles along a swish chain up to 8, so SSSSPS adds 2, 4, 8, 8, 1, 2 and ends at 25; the plain
// basket resets the chain.
TEST_F(ModeTest, WhatBasketsAndSwishesScore) {
    struct Case {
        std::string mode;
        std::string baskets;  // S swish, P plain
        // The mode's own score, as opposed to the one that counts toward the objective. The two
        // differ in PerfectOrDie, where the plain basket raises the shown score to 2 but leaves
        // the challenge at 1.
        std::vector<int> shown;
        std::vector<int> credited;
    };
    const Case cases[] = {
        {"NormalLike", "SSSSPS", {2, 6, 14, 22, 23, 25}, {2, 6, 14, 22, 23, 25}},
        {"ColoredHoops", "SSPS", {2, 6, 7, 9}, {2, 6, 7, 9}},
        {"NormalLikeWithoutMult", "SSSSP", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {"ChaosHoops", "PS", {1, 2}, {1, 2}},
        {"NoPerfectNoPoint", "SPS", {1, 1, 2}, {1, 1, 2}},
        {"PerfectOrDie", "SP", {1, 2}, {1, 1}},
        {"MeteorJam", "SP", {1, 2}, {1, 2}},
        {"CutTheRope", "SP", {1, 2}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SwishboltChallenge* challenge = StartChallenge({c.mode, 100, -1});
        for (size_t i = 0; i < c.baskets.size(); ++i) {
            SCOPED_TRACE(i);
            Shoot(c.mode);
            Basket(c.baskets[i] == 'S');
            // Together with the time inside Basket this gives 0.9 s, longer than the 0.7 s a
            // meteor takes to return, so the next Shoot finds a ball and a hoop.
            RunSeconds(0.4f);
            EXPECT_EQ(Mode()->Score(), c.shown[i]);
            EXPECT_EQ(challenge->score, c.credited[i]);
        }
        Ui().CALLBACK_BUTTON_QuitGame();
        RunSeconds(1);
    }
}

// The fire here depends on the last basket alone: one swish lights it and one plain basket puts it
// out. The multiplier stays at 0 throughout, so the burning ball does not raise the points.
TEST_F(ModeTest, OnePointModesSetTheBallOnFireAtTheFirstSwish) {
    StartChallenge({"NormalLikeWithoutMult", 100, -1});
    Ball* ball = Mode()->CurrentBall();
    Basket(true);
    EXPECT_TRUE(ball->IsBurning());
    Basket(true);
    EXPECT_TRUE(ball->IsBurning());
    Basket(false);
    EXPECT_FALSE(ball->IsBurning());
    EXPECT_EQ(ModeAs<NormalLikeGameMode>().Multiplier(), 0);
}

// Scoring and changing sides are separate steps. If the side flipped only on a point, a plain
// basket here would leave the player facing a hoop that has already been used.
TEST_F(ModeTest, APlainBasketStillFlipsTheSideWhenItScoresNothing) {
    StartChallenge({"NoPerfectNoPoint", 100, -1});
    Hoop* first = Mode()->CurrentHoop();
    EXPECT_EQ(Mode()->Direction(), ChallengeModeBase::DIRECTION_RIGHT);
    Basket(false);
    EXPECT_EQ(Mode()->Score(), 0);
    EXPECT_EQ(Mode()->Direction(), ChallengeModeBase::DIRECTION_LEFT);
    ASSERT_TRUE(Mode()->CurrentHoop());
    EXPECT_NE(Mode()->CurrentHoop(), first);
    EXPECT_LT(Mode()->CurrentHoop()->transform().Position().x, 0);
}

// Walks through both losses of a run: the first opens the offer, the second ends it. The time of 1
// keeps the timed modes short, since LoseBall has to wait for their clock twice.
TEST_F(ModeTest, ContinueOnceThenTheRunEnds) {
    const char* modes[] = {"NormalLike", "NormalLikeWithoutMult",    "ReverseDunk",
                           "MeteorJam",  "MeteorJamWithMovingHoops", "CutTheRope"};
    for (const std::string mode : modes) {
        SCOPED_TRACE(mode);
        StartChallenge({mode, 100, 1});
        LoseBall(mode);
        EXPECT_TRUE(OfferShown());
        EXPECT_TRUE(Mode()->IsAskingRewardedVideo());
        EXPECT_FALSE(Mode()->IsGameOver());
        // A second loss while the offer stands changes nothing.
        TouchGround();
        EXPECT_FALSE(Mode()->IsGameOver());

        // Hidden by hand so that the later check for no second offer looks at a fresh state and
        // cannot be confused by the first offer still standing.
        Ui().references.rewardedVideoObject->SetActive(false);
        AcceptContinue();
        RunSeconds(0.5f);
        EXPECT_TRUE(Mode()->IsOvertime());
        ASSERT_TRUE(Mode()->CurrentBall()) << "a new ball after the continue";
        ASSERT_TRUE(Mode()->CurrentHoop());
        // In these modes the clock starts again without waiting for a tap, so after half a second
        // it must already be below its start.
        if (auto* timed = dynamic_cast<NormalLikeGameMode*>(Mode())) {
            EXPECT_TRUE(timed->HasBounce()) << "the refilled timer drains at once";
            EXPECT_LT(timed->Timer(), timed->TimerStart());
        }
        LoseBall(mode);
        EXPECT_FALSE(OfferShown()) << "no second offer";
        EXPECT_TRUE(Mode()->IsGameOver());
        Step();
        EXPECT_TRUE(Failed());
        Ui().CALLBACK_BUTTON_RestartGame();
        RunSeconds(1);
    }
}

TEST_F(ModeTest, DecliningTheOfferEndsTheRunAsAFailure) {
    SwishboltChallenge* challenge = StartChallenge({"NormalLike", 100, 1});
    LoseBall("NormalLike");
    ASSERT_TRUE(OfferShown());
    DeclineContinue();
    // The null check comes first because declining may already have removed the mode; either
    // outcome counts as an ended run.
    EXPECT_TRUE(Mode() == nullptr || Mode()->IsGameOver());
    EXPECT_TRUE(Failed());
    EXPECT_FALSE(challenge->isComplete);
}

TEST_F(ModeTest, WithoutATimerTheGroundIsHarmless) {
    StartChallenge({"NormalLike", 100, -1});
    TapField();
    RunSeconds(3);
    TouchGround();
    RunSeconds(1);
    EXPECT_FALSE(OfferShown());
    EXPECT_FALSE(Mode()->IsGameOver());
}

// The fifth setting turns the reset on. Both counters are checked because the objective is
// measured on the challenge, and clearing just the mode's score would leave the old point
// counting.
TEST_F(ModeTest, ResetOnContinueTakesThePointsBack) {
    SwishboltChallenge* challenge = StartChallenge({"NormalLikeWithoutMult", 100, 1, false, true});
    TapField();
    Basket(false);
    EXPECT_EQ(challenge->score, 1);
    LoseBall("NormalLikeWithoutMult");
    AcceptContinue();
    EXPECT_EQ(Mode()->Score(), 0);
    EXPECT_EQ(challenge->score, 0);
}

TEST_F(ModeTest, ContinueUnderTheNormalTimerHalvesTheRateButNotBelowOne) {
    StartChallenge({"NormalLike", 100, -1, true});
    auto& mode = ModeAs<NormalLikeGameMode>();
    TapField();
    // Plain baskets and swishes speed the clock up alike, by 0.1 each: 1 + 12 * 0.1 = 2.2. The
    // continue halves that to 1.1, which is still above the lower bound of 1.
    for (int i = 0; i < 12; ++i) Basket(i % 2 == 0);
    EXPECT_NEAR(mode.TimerSpeedMultiplier(), 2.2f, 1e-4f);
    LoseBall("NormalLike");
    AcceptContinue();
    EXPECT_NEAR(mode.TimerSpeedMultiplier(), 1.1f, 1e-4f);
}

// There is no clock here, so the plain baskets alone drive the run. The first opens the offer, one
// made while the offer is unanswered just adds to the shown score, and one made after the continue
// ends the run.
TEST_F(ModeTest, PerfectOrDiePlainBasketOffersOnceThenEnds) {
    SwishboltChallenge* challenge = StartChallenge({"PerfectOrDie", 100, -1});
    Basket(false);
    EXPECT_EQ(Mode()->Score(), 1);
    EXPECT_EQ(challenge->score, 0);
    EXPECT_TRUE(OfferShown());
    Ui().references.rewardedVideoObject->SetActive(false);
    ASSERT_TRUE(Mode()->CurrentHoop()) << "the hoop scheduled before the offer still comes";
    Basket(false);
    EXPECT_EQ(Mode()->Score(), 2);
    EXPECT_FALSE(OfferShown()) << "no second offer";
    // Accepting is what moves the run into overtime; from then on a plain basket is final. The
    // half second lets the new ball and hoop arrive before the next basket.
    AcceptContinue();
    RunSeconds(0.5f);
    Basket(false);
    EXPECT_TRUE(Mode()->IsGameOver());
    EXPECT_TRUE(Failed());
}

TEST_F(ModeTest, ColoredHoopsEndsOnTheGroundOnceWithoutAContinue) {
    SwishboltChallenge* challenge = StartChallenge({"ColoredHoops", 100, 1});
    auto& mode = ModeAs<ColoredHoopsMode>();
    Basket(false);
    // The first point started the clock of 1 at rate 1.1. With the half second in Basket, 1.7 s of
    // play would drain 1.87, so the clock is surely empty here.
    RunSeconds(1.2f);
    ASSERT_LE(mode.Timer(), 0);
    // Calls the continue path directly, first asking for the offer and then accepting it. Neither
    // may start overtime or end the run, which leaves the ground contact below as the event that
    // decides.
    mode.GameOverOrContinue();
    Manager().OnAcceptRewardedVideo();
    EXPECT_FALSE(mode.IsOvertime());
    EXPECT_FALSE(mode.IsGameOver());
    TouchGround();
    EXPECT_TRUE(mode.IsGameOver());
    EXPECT_FALSE(OfferShown());
    // The score is raised to the objective by hand so that a second ending would be judged a win.
    // If the ended run did not ignore the contact, isComplete would turn true and expose it.
    EXPECT_TRUE(Failed());
    // A later contact must not end the run again, even one that would now count as a success.
    challenge->score = challenge->objective;
    mode.OnTouchGround(nullptr);
    EXPECT_FALSE(challenge->isComplete);
}

// Goes through the whole list of mode names with an objective of 1. The basket must be a swish,
// since a plain one scores nothing in NoPerfectNoPoint and is not credited in PerfectOrDie.
TEST_F(ModeTest, ReachingTheObjectiveEndsAtOnceWithNoNewHoopOrBall) {
    for (std::string_view name : kChallengeModeNames) {
        std::string mode(name);
        SCOPED_TRACE(mode);
        SwishboltChallenge* challenge = StartChallenge({mode, 1, -1});
        Shoot(mode);
        Hoop* scored = Mode()->CurrentHoop();
        // Reported straight to the manager instead of through Basket, so the checks below run
        // before any time passes and prove that the run ends within the call itself.
        Manager().OnBallEnterHoop(Mode()->CurrentBall(), scored, true);
        EXPECT_TRUE(Mode()->IsGameOver());
        EXPECT_TRUE(challenge->isComplete);
        EXPECT_EQ(engine::Prefs::GetInt(challenge->challengeId), 1);
        Step();
        EXPECT_TRUE(Succeeded());
        // Long enough for a hoop or ball that was wrongly scheduled to arrive, and for the scored
        // hoop to slide off the court.
        RunSeconds(1.2f);
        EXPECT_EQ(Mode()->CurrentHoop(), scored) << "no new hoop";
        EXPECT_EQ(HoopsOnCourt(), 0) << "the scored hoop has left and no other came";
        if (IsMeteor(mode) || mode == "CutTheRope") {
            EXPECT_EQ(BallsInScene(), 0) << "no new ball";
        }
        // The win outlives the run, both in the prefs and on the challenge. Both are cleared so
        // the checks for the next mode cannot pass on an old result.
        engine::Prefs::DeleteKey(challenge->challengeId);
        challenge->isComplete = false;
        Ui().CALLBACK_BUTTON_RestartGame();
        RunSeconds(3.5f);
    }
}

// The waits fall before the next ball is due, so a delayed spawn is still pending at the moment of
// quitting. It must be dropped with the run, or a ball would appear on the home screen.
TEST_F(ModeTest, QuitRightAfterAMeteorOrRopeBasketLeavesNoBall) {
    struct Case {
        std::string mode;
        float wait;  // after the basket, before the quit
    };
    const Case cases[] = {{"MeteorJam", 0},
                          {"MeteorJam", 0.6f},
                          {"MeteorJamWithMovingHoops", 0.3f},
                          {"CutTheRope", 0},
                          {"CutTheRope", 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode + " after " + std::to_string(c.wait));
        StartChallenge({c.mode, 100, -1});
        Shoot(c.mode);
        Manager().OnBallEnterHoop(Mode()->CurrentBall(), Mode()->CurrentHoop(), false);
        RunSeconds(c.wait);
        Ui().CALLBACK_BUTTON_PauseGame();
        Step(3);
        Ui().CALLBACK_BUTTON_QuitGame();
        // Outlasts the pending spawn delay, so a ball that was still going to come would be in the
        // scene when it is counted.
        RunSeconds(2);
        EXPECT_EQ(Mode(), nullptr);
        EXPECT_EQ(BallsInScene(), 0);
    }
}

// Samples twelve hoops per mode, as some positions are random and one sample would prove little.
// Equal minX and maxX mean the hoop stops at a fixed distance from the middle, as at 4.5 in most
// rows.
TEST_F(ModeTest, HoopBands) {
    struct Case {
        std::string mode;
        float minY, maxY;
        float minX, maxX;  // |x| where the hoop stops
    };
    const Case cases[] = {
        {"NormalLike", 0, 5, 4.5f, 4.5f},     {"DeadlyRoofBottom", -1, 3.5f, 4.5f, 4.5f},
        {"ReverseDunk", 0, 5, 4.5f, 4.5f},    {"MeteorJam", -1, 4, 4.5f, 4.5f},
        {"CutTheRope", -3, 1.5f, 1.5f, 4.5f}, {"ChaosHoops", -1, 4, 0, 4.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        StartChallenge({c.mode, 1000, -1});
        for (int i = 0; i < 12; ++i) {
            Hoop* hoop = Mode()->CurrentHoop();
            ASSERT_TRUE(hoop);
            glm::vec3 p = hoop->transform().Position();
            EXPECT_GE(p.y, c.minY);
            EXPECT_LE(p.y, c.maxY);
            EXPECT_GE(std::abs(p.x), c.minX - 1e-3f);
            EXPECT_LE(std::abs(p.x), c.maxX + 1e-3f);
            // The sign of x has to agree with the side of play for all twelve hoops, which also
            // checks that the side alternates together with the hoop and not after it.
            EXPECT_EQ(p.x > 0, Mode()->Direction() == ChallengeModeBase::DIRECTION_RIGHT);
            Shoot(c.mode);
            Basket(false);
            RunSeconds(0.4f);
        }
        Ui().CALLBACK_BUTTON_QuitGame();
        RunSeconds(1);
    }
}

TEST_F(ModeTest, ChaosHoopsAreTiltedAndCreepTowardTheMiddle) {
    StartChallenge({"ChaosHoops", 1000, -1});
    bool nearMiddle = false;
    for (int i = 0; i < 20; ++i) {
        Hoop* hoop = Mode()->CurrentHoop();
        float x = std::abs(hoop->transform().Position().x);
        if (i == 0) {
            EXPECT_GE(x, 3.5f - 1e-3f) << "the first hoop stops far out";
        }
        // From the eighth hoop on, a stop near the middle is possible but not certain. One hit
        // among the remaining thirteen is enough, so the result is gathered over the loop and
        // checked at its end.
        if (i >= 7 && x < 2) nearMiddle = true;
        float tilt = hoop->transform().LocalEulerAngles().z;
        // Euler angles may be reported from 0 to 360, so a tilt of -30 can read as 330;
        // subtracting 360 brings it back into the signed range. The tilt is a whole number of
        // degrees from -30 to 29.
        if (tilt > 180) tilt -= 360;
        EXPECT_NEAR(tilt, std::round(tilt), 1e-3f);
        EXPECT_GE(tilt, -30);
        EXPECT_LE(tilt, 29);
        Basket(false);
        RunSeconds(2.5f);
        EXPECT_NEAR(hoop->transform().LocalEulerAngles().z, 0, 1e-3f) << "straight again once gone";
    }
    EXPECT_TRUE(nearMiddle);
    // Twenty scored hoops plus the one now in play.
    EXPECT_EQ(ModeAs<ChaosHoopsGameMode>().HoopCount(), 21);
}

// Samples the position forty times over 4 s, on the right side first and then on the left.
// Multiplying x by sign folds both sides onto the positive one, so a single bound of 0.7 serves
// for both.
TEST_F(ModeTest, CrazyHoopJumpsWithinItsSideAndStopsWhenScored) {
    StartChallenge({"CrazyHoop", 100, -1});
    for (int side = 0; side < 2; ++side) {
        Hoop* hoop = Mode()->CurrentHoop();
        float sign = Mode()->Direction() == ChallengeModeBase::DIRECTION_RIGHT ? 1.0f : -1.0f;
        glm::vec3 last = hoop->transform().Position();
        int moves = 0;
        for (int i = 0; i < 40; ++i) {
            RunSeconds(0.1f);
            glm::vec3 p = hoop->transform().Position();
            EXPECT_GE(sign * p.x, 1.5f - 0.8f);  // an out-back jump overshoots a little
            if (glm::length(p - last) > 1e-4f) ++moves;
            last = p;
        }
        EXPECT_GT(moves, 30) << "the hoop never rests";
        // Asked before the basket, since the basket flips the side and the random position would
        // then belong to the other half.
        EXPECT_EQ(ModeAs<CrazyHoopGameMode>().GetRandomPosition().x > 0, sign > 0);
        Basket(false);
    }
}

// Loads the challenge by hand and steps frame by frame until a hoop exists, because the 0.4 s and
// 0.6 s checks have to be timed from the hoop's first frame.
TEST_F(ModeTest, MovingHoopsRideOnlyAfterTheSlideAndStopWhenRemoved) {
    for (const std::string mode : {"MovingHoops", "MeteorJamWithMovingHoops"}) {
        SCOPED_TRACE(mode);
        SwishboltChallenge* challenge = Challenges().Challenges().front().get();
        challenge->modeName = mode;
        challenge->gameModeTemplate = engine::Templates::Find(ModeTemplatePath(mode));
        Challenges().LoadChallenge(challenge);
        for (int i = 0; i < 60 && !Mode()->CurrentHoop(); ++i) Step();
        // The two modes each have their own IsRiding, so the lambda casts to the type that matches
        // the name being tested.
        auto riding = [this, &mode] {
            if (mode == "MovingHoops") return ModeAs<MovingHoopsGameMode>().IsRiding();
            return ModeAs<MeteorJamWithMovingHoopsGameMode>().IsRiding();
        };
        RunSeconds(0.4f);
        EXPECT_FALSE(riding()) << "still sliding in";
        RunSeconds(0.2f);
        EXPECT_TRUE(riding());
        Hoop* hoop = Mode()->CurrentHoop();
        // Start values outside the court, so the first sample replaces both. The spread after 150
        // steps must lie between 2 and 6.
        float low = 100, high = -100;
        for (int i = 0; i < 150; ++i) {
            Step();
            low = std::min(low, hoop->transform().Position().y);
            high = std::max(high, hoop->transform().Position().y);
        }
        EXPECT_LT(high - low, 6);
        EXPECT_GT(high - low, 2) << "it rides up and down";
        Shoot(mode);
        // Sent directly so that riding is checked in the same instant. The height must then hold
        // for half a second while the hoop leaves.
        Manager().OnBallEnterHoop(Mode()->CurrentBall(), hoop, false);
        EXPECT_FALSE(riding());
        float y = hoop->transform().Position().y;
        RunSeconds(0.5f);
        EXPECT_FLOAT_EQ(hoop->transform().Position().y, y);
        Ui().CALLBACK_BUTTON_QuitGame();
        RunSeconds(1);
    }
}

// With the hoop on the right the ball travels left, and the wall on the ball's side is the one
// switched on. A basket swaps all of this, and a continue must give the new ball the same opposite
// direction.
TEST_F(ModeTest, ReverseDunkPushesAwayFromTheHoop) {
    StartChallenge({"ReverseDunk", 100, 1});
    Walls* walls = Mode()->object().GetComponentInChildren<Walls>();
    ASSERT_TRUE(walls);
    ASSERT_GT(Mode()->CurrentHoop()->transform().Position().x, 0);
    EXPECT_EQ(Mode()->CurrentBall()->Direction(), -1);
    EXPECT_TRUE(walls->references.leftWall->ActiveSelf());
    EXPECT_FALSE(walls->references.rightWall->ActiveSelf());
    Basket(false);
    EXPECT_EQ(Mode()->CurrentBall()->Direction(), 1);
    EXPECT_TRUE(walls->references.rightWall->ActiveSelf());
    LoseBall("ReverseDunk");
    AcceptContinue();
    EXPECT_EQ(Mode()->CurrentBall()->Direction(), -Mode()->Direction());
}

TEST_F(ModeTest, RevertedCameraTurnsThePictureForTheRunOnly) {
    engine::Transform& camera = Ui().references.mainCamera->transform();
    StartChallenge({"RevertedCamera", 100, -1});
    // The absolute value is taken because a half turn can be reported as 180 or -180.
    EXPECT_NEAR(std::abs(camera.EulerAngles().z), 180, 1e-3f);
    Ui().CALLBACK_BUTTON_PauseGame();
    Ui().CALLBACK_BUTTON_QuitGame();
    RunSeconds(1);
    EXPECT_NEAR(camera.EulerAngles().z, 0, 1e-3f);
}

// Follows the states from Wait through Jump to Shoot and back to Wait with a new ball. The body is
// kinematic while waiting, so gravity cannot pull the ball down before the first tap.
TEST_F(ModeTest, MeteorShotTakesTwoTaps) {
    StartChallenge({"MeteorJam", 100, -1});
    auto& mode = ModeAs<MeteorJamMode>();
    engine::Object* help = mode.references.help.get();
    Ball* ball = mode.CurrentBall();
    ASSERT_TRUE(ball);
    EXPECT_TRUE(help->ActiveSelf());
    EXPECT_EQ(mode.State(), MeteorJamMode::GameState::Wait);
    EXPECT_EQ(ball->references.rigid2d->Type(), engine::BodyType2D::Kinematic);
    EXPECT_LT(ball->transform().Position().x, 0) << "the ball waits away from the hoop on the right";
    TapField();
    EXPECT_EQ(mode.State(), MeteorJamMode::GameState::Jump);
    EXPECT_FALSE(ball->IsBurning());
    TouchGround();
    EXPECT_EQ(mode.CurrentBall(), ball) << "the ground costs nothing before the dive";
    TapField();
    EXPECT_EQ(mode.State(), MeteorJamMode::GameState::Shoot);
    EXPECT_TRUE(ball->IsBurning());
    EXPECT_FALSE(help->ActiveSelf());
    TapField();
    EXPECT_EQ(mode.State(), MeteorJamMode::GameState::Shoot);

    Basket(false);  // the next ball comes 0.7 s after the basket
    EXPECT_EQ(mode.CurrentBall(), nullptr);
    // Half a second after the basket there is no ball yet. A tap in this gap must be ignored: when
    // the next ball arrives, the state has to be Wait, not Jump.
    TapField();
    RunSeconds(0.3f);
    ASSERT_TRUE(mode.CurrentBall());
    EXPECT_EQ(mode.State(), MeteorJamMode::GameState::Wait);
    EXPECT_GT(mode.CurrentBall()->transform().Position().x, 0) << "now away from the hoop on the left";
    EXPECT_FALSE(help->ActiveSelf()) << "the hint stays hidden for the rest of the run";
}

TEST_F(ModeTest, RopeSwingsUntilCutAndASecondTapDoesNothing) {
    StartChallenge({"CutTheRope", 100, -1});
    auto& mode = ModeAs<CutTheRopeMode>();
    Ball* ball = mode.CurrentBall();
    ASSERT_TRUE(ball);
    EXPECT_TRUE(mode.IsSwinging());
    engine::Object* pivot = mode.references.ballStartPosition.get();
    // As a child of the pivot the ball is carried around by the pivot's rotation, at a rope length
    // of 3. Cutting therefore has to detach it and make its body dynamic, or it would keep turning
    // with the pivot.
    EXPECT_EQ(ball->transform().Parent(), &pivot->transform());
    EXPECT_NEAR(glm::length(ball->transform().Position() - pivot->transform().Position()), 3, 1e-3f);
    TapField();
    EXPECT_FALSE(mode.IsSwinging());
    EXPECT_EQ(ball->transform().Parent(), nullptr);
    EXPECT_EQ(ball->references.rigid2d->Type(), engine::BodyType2D::Dynamic);
    EXPECT_FALSE(mode.references.help->ActiveSelf());
    RunSeconds(0.2f);
    EXPECT_NEAR(mode.references.ropeUp->transform().LocalScale().y, 0, 1e-4f);
    // Keeps the pivot's rotation from after the cut; if the second tap started the swing again, or
    // cut once more, the comparison below would notice.
    glm::quat turn = pivot->transform().Rotation();
    TapField();
    EXPECT_EQ(mode.CurrentBall(), ball);
    EXPECT_FLOAT_EQ(pivot->transform().Rotation().z, turn.z);
    Basket(true);
    RunSeconds(0.4f);
    ASSERT_TRUE(mode.CurrentBall());
    EXPECT_NE(mode.CurrentBall(), ball);
    // The new ball may still be on its way into the swing, so hanging on a kinematic body is
    // accepted as well as swinging.
    EXPECT_TRUE(mode.IsSwinging() ||
                mode.CurrentBall()->references.rigid2d->Type() == engine::BodyType2D::Kinematic);
}

TEST_F(ModeTest, TheDeadlyRoofAndBottomBringTheOfferThenEndTheRun) {
    StartChallenge({"DeadlyRoofBottom", 100, -1, true});
    std::vector<WallDeadly*> deadly = Mode()->object().GetComponentsInChildren<WallDeadly>();
    ASSERT_EQ(deadly.size(), 2u);
    // The order in which the components are returned says nothing about which wall is the roof, so
    // the two are told apart by height.
    float bottom = std::min(deadly[0]->transform().Position().y, deadly[1]->transform().Position().y);
    float roof = std::max(deadly[0]->transform().Position().y, deadly[1]->transform().Position().y);
    EXPECT_LT(bottom, DeadlyRoofBottomGameMode::kMinY - 1);
    EXPECT_GT(roof, DeadlyRoofBottomGameMode::kMaxY + 2);
    // Calls the trigger handler directly, without steering the ball into the wall. The ball is
    // looked up on each call because the continue brings a new one. A failed ASSERT here leaves
    // just the lambda, not the whole test.
    auto touch = [this, &deadly] {
        auto* collider = Mode()->CurrentBall()->object().GetComponent<engine::Collider2D>();
        ASSERT_TRUE(collider);
        deadly[0]->OnTriggerEnter2D(*collider);
        RunSeconds(0.3f);
    };
    touch();
    EXPECT_TRUE(OfferShown()) << "with time left on the clock";
    AcceptContinue();
    RunSeconds(0.5f);
    touch();
    EXPECT_TRUE(Mode()->IsGameOver());
    EXPECT_TRUE(Failed());
}

// Needs no scene, since ReleaseImpulse works on its argument alone. The length of the motion has
// no influence: 0.2 and 3 both give 10.
TEST(CutTheRopeImpulseTest, AlwaysLengthTenAlongTheLastMotion) {
    struct Case {
        glm::vec3 motion;
        glm::vec2 impulse;
    };
    // The share of each axis in a diagonal of length 10, about 7.07. Motions of zero or a
    // millionth must give no impulse, as they have no usable direction to scale up.
    const float d = 10 / std::sqrt(2.0f);
    const Case cases[] = {
        {{0.2f, 0, 0}, {10, 0}}, {{-0.001f, 0.001f, 0}, {-d, d}},
        {{0, -3, 0}, {0, -10}},  {{0.000001f, 0, 0}, {0, 0}},
        {{0, 0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        glm::vec2 got = CutTheRopeMode::ReleaseImpulse(c.motion);
        EXPECT_NEAR(got.x, c.impulse.x, 1e-3f);
        EXPECT_NEAR(got.y, c.impulse.y, 1e-3f);
    }
}

}  // namespace
}  // namespace swishbolt::test
