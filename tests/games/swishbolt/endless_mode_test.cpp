/*
 * Tests the endless mode from pressing play to the return home, together with the score, pop-ups,
 * prefs and hoop pools around it. A run starts through StartGame or the manager, baskets and
 * ground contacts are reported as events, and buttons are clicked by name. The clock starts with
 * the first basket, each basket refills it, and a ball that lands once it is empty opens a single
 * continue offer. ContinueTest builds on this by bringing a run to that offer first. Most checks
 * depend on how much time has passed, so the waits are part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/physics2d/body2d.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/swishbolt/modes/normal_game_mode.h"
#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/rules/hoop.h"
#include "games/swishbolt/rules/hoops_manager.h"
#include "games/swishbolt/rules/inventory_manager.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "launcher/services/ads_pump.h"
#include "swishbolt_fixture.h"

namespace swishbolt::test {
namespace {

class EndlessModeTest : public SwishboltTest {
protected:
    // A missing object or text component yields an empty string, so a wrong path shows up as a
    // failed comparison and not as a crash.
    std::string Text(const std::string& path) const {
        engine::Object* o = Find(path);
        auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->GetText() : "";
    }
    std::vector<std::string> FloatingTexts() const {
        std::vector<std::string> out;
        // The list keeps references to pop-ups that may have been destroyed since; those resolve
        // to null and are skipped. What remains keeps its order, so the last entry is the newest.
        for (auto& ref : Ui().PerfectStrings())
            if (engine::Object* o = ref.get()) out.push_back(o->GetComponent<engine::TextMesh>()->Text());
        return out;
    }
};

TEST_F(EndlessModeTest, PlayStartsARunThatThrowsTheBallAndBringsTheFirstHoopOnTheRight) {
    ASSERT_FALSE(Manager().CurrentGameMode());
    StartGame();
    EXPECT_EQ(Manager().CurrentGameMode(), &Mode());
    EXPECT_TRUE(Mode().HasGameStarted());
    ASSERT_TRUE(Mode().CurrentBall());
    ASSERT_TRUE(Mode().CurrentHoop());
    EXPECT_EQ(Mode().Direction(), NormalGameMode::DIRECTION_RIGHT);
    EXPECT_NEAR(Mode().CurrentHoop()->transform().Position().x, NormalGameMode::kHoopInX, 1e-3f);
    EXPECT_FALSE(IsShown("Canvas/Home"));
    EXPECT_TRUE(Ui().IsInGame());
}

TEST_F(EndlessModeTest, ARunWithoutTheHoopPoolsSaysSoOnceAndPlaysOnWithoutHoops) {
    // Destroyed before the run starts, so the run finds no pools from its first frame. The ball
    // must still work without them.
    engine::DestroyImmediate(&Hoops().object());
    StartGame();
    RunSeconds(2);
    TapField();
    // Counts the matching entries over the whole log, so the total grows from run to run: 1 after
    // the first and 2 after the second.
    auto missing = [this] {
        return std::count_if(capture_.Entries().begin(), capture_.Entries().end(), [](const engine::LogEntry& e) {
            return e.text.find("Court: the scene has no HoopsManager;") != std::string::npos;
        });
    };
    EXPECT_EQ(missing(), 1);
    EXPECT_TRUE(Mode().CurrentBall());
    EXPECT_FALSE(Mode().CurrentHoop());
    // The next run looks again, and says so again.
    Mode().GameOver();
    Step();
    Manager().StartDefaultGame();
    EXPECT_EQ(missing(), 2);
}

TEST_F(EndlessModeTest, PlayWhileARunIsUnderWayDoesNotRestartIt) {
    StartGame();
    // A swish gives the run a score of 2; a restart would set it back to 0 and replace the ball.
    Basket(true);
    Ball* ball = Mode().CurrentBall();
    Manager().StartDefaultGame();
    EXPECT_EQ(Mode().Score(), 2);
    EXPECT_EQ(Mode().CurrentBall(), ball);
}

TEST_F(EndlessModeTest, ScoringSequenceOfPlainBasketsAndSwishes) {
    StartGame();
    struct Case {
        bool swish;
        // The points double with the multiplier, which follows the chain but stops at 3: chains of
        // 1, 2, 3 and 4 give 2, 4, 8 and 8. A plain basket is worth 1 and sets both back to 0.
        int points, multiplier, chain;
        bool glowing, burning;
        const char* shown;  // the pop-up, or the praise over it
    };
    const Case cases[] = {
        {false, 1, 0, 0, false, false, "+1"},
        {true, 2, 1, 1, false, false, "SWISH!\n+2"},
        {true, 4, 2, 2, true, false, "DOUBLE SWISH!\n+4"},
        {true, 8, 3, 3, true, true, "ON FIRE!\n+8"},
        {true, 8, 3, 4, true, true, "\n+8"},
        {false, 1, 0, 0, false, false, "+1"},
        {true, 2, 1, 1, false, false, "SWISH!\n+2"},
    };
    int score = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "basket worth " << c.points);
        Ball* ball = Mode().CurrentBall();
        // Reported directly to the manager so that the pop-up, the fire and the score are read
        // before any time passes. The ball was fetched beforehand so the same one is examined
        // afterwards.
        Manager().OnBallEnterHoop(ball, Mode().CurrentHoop(), c.swish);
        std::vector<std::string> shown = FloatingTexts();
        ASSERT_FALSE(shown.empty());
        // Looks for a part of the text, so the fourth swish in a row is checked for its points
        // alone, whatever praise stands above them.
        EXPECT_NE(shown.back().find(c.shown), std::string::npos) << shown.back();
        score += c.points;
        EXPECT_EQ(Mode().Score(), score);
        EXPECT_EQ(Mode().Multiplier(), c.multiplier);
        EXPECT_EQ(Mode().PerfectChain(), c.chain);
        EXPECT_EQ(ball->IsBurning(), c.burning);
        EXPECT_EQ(Text("Canvas/Score/Value"), std::to_string(score));
        if (c.chain > 0)
            EXPECT_EQ(Text("Canvas/Score/Chain"), "PERFECT x" + std::to_string(c.chain));
        else
            EXPECT_FALSE(IsShown("Canvas/Score/Chain"));
        RunSeconds(0.35f);
        std::vector<std::string> later = FloatingTexts();
        EXPECT_NE(std::find(later.begin(), later.end(), "+" + std::to_string(c.points)), later.end())
            << "the score pop-up, at once for a plain basket and 0.3 s after a swish";
        // Brings the wait to 0.65 s per basket, which gives the next hoop time to arrive before it
        // is used in the following round.
        RunSeconds(0.3f);
    }
}

TEST_F(EndlessModeTest, EveryBasketFlipsTheSideAndASecondHoopSlidesInOnTheOtherSide) {
    StartGame();
    Hoop* first = Mode().CurrentHoop();
    Basket(false);
    // Counting the half second inside Basket, 0.9 s have passed here, 1.5 s at the next check and
    // 3.1 s at the last. The first hoop has reached its outer position by the second check and is
    // freed by the third.
    RunSeconds(0.4f);
    EXPECT_EQ(Mode().Direction(), NormalGameMode::DIRECTION_LEFT);
    ASSERT_NE(Mode().CurrentHoop(), first);
    EXPECT_NEAR(Mode().CurrentHoop()->transform().Position().x, -NormalGameMode::kHoopInX, 1e-3f);
    EXPECT_LT(Mode().CurrentHoop()->transform().LossyScale().x, 0) << "left hoops are mirrored";
    RunSeconds(0.6f);
    EXPECT_NEAR(first->transform().Position().x, NormalGameMode::kHoopOutX, 1e-3f);
    EXPECT_TRUE(first->IsHoopActive()) << "a sent-away hoop rests 2 s before it is free";
    RunSeconds(1.6f);
    EXPECT_FALSE(first->IsHoopActive());
    EXPECT_FALSE(first->object().ActiveSelf());
}

// The second basket comes while the next hoop is still pending. If both scheduled their own hoop,
// two would end up on the court.
TEST_F(EndlessModeTest, TwoBasketsWithinTheDelayBringExactlyOneNewHoop) {
    StartGame();
    Manager().OnBallEnterHoop(Mode().CurrentBall(), Mode().CurrentHoop(), false);
    RunSeconds(0.1f);
    Manager().OnBallEnterHoop(Mode().CurrentBall(), Mode().CurrentHoop(), false);
    RunSeconds(1.0f);
    int inPlay = 0;
    // Both pools are searched because two baskets flip the side twice, and a surplus hoop could
    // stand on either side. Distance 4.5 from the middle is where a hoop rests in play.
    for (auto* pool : {&Hoops().LeftPool(), &Hoops().RightPool()})
        for (auto& h : *pool)
            if (h && h->object().ActiveSelf() &&
                std::abs(std::abs(h->transform().Position().x) - 4.5f) < 0.01f)
                ++inPlay;
    EXPECT_EQ(inPlay, 1);
}

TEST_F(EndlessModeTest, AFireBasketBlackensTheHoopEvenWhenPlain) {
    StartGame();
    for (int i = 0; i < 3; ++i) Basket(true);
    ASSERT_TRUE(Mode().CurrentBall()->IsBurning());
    Hoop* hoop = Mode().CurrentHoop();
    // The order inside this call matters: the hoop has to be blackened by the fire the ball
    // brought in, and only then may the plain basket put it out. Three swishes lit it before.
    Manager().OnBallEnterHoop(Mode().CurrentBall(), hoop, false);
    EXPECT_EQ(hoop->references.hoopFrontRenderer->GetColor(), engine::Color::Black());
    EXPECT_FALSE(Mode().CurrentBall()->IsBurning()) << "a plain basket puts the fire out";
}

TEST_F(EndlessModeTest, TimerStaysFullBeforeTheFirstBasketThenDrainsFasterAfterEach) {
    StartGame();
    // Five idle seconds leave the clock at 10, since it waits for a basket. After that the rate
    // grows by 0.1 per basket, so one second costs 1.1.
    RunSeconds(5);
    EXPECT_FLOAT_EQ(Mode().Timer(), 10);
    Basket(false);
    EXPECT_FLOAT_EQ(Mode().TimerSpeedMultiplier(), 1.1f);
    float before = Mode().Timer();
    RunSeconds(1);
    EXPECT_NEAR(before - Mode().Timer(), 1.1f, 0.03f);
    for (int i = 0; i < 4; ++i) Basket(false);
    EXPECT_NEAR(Mode().TimerSpeedMultiplier(), 1.5f, 1e-4f);
    // After five baskets the rate is 1.5 and the last refill is half a second old, which leaves 10
    // - 0.75 = 9.25.
    EXPECT_NEAR(Mode().Timer(), 10 - 0.5f * 1.5f, 0.05f) << "each basket refills the timer";
}

TEST_F(EndlessModeTest, DrainRateStopsAtItsCap) {
    StartGame();
    // Without a cap, sixty steps of 0.1 would bring the rate to 7. Sending the events directly
    // avoids playing out the time between baskets.
    for (int i = 0; i < 60; ++i) Manager().OnBallEnterHoop(Mode().CurrentBall(), Mode().CurrentHoop(), false);
    EXPECT_FLOAT_EQ(Mode().TimerSpeedMultiplier(), NormalGameMode::kMaxTimerSpeed);
}

TEST_F(EndlessModeTest, TimerBarTurnsToTheDangerLookBelowHalf) {
    StartGame();
    auto* bar = Find("Canvas/TimerBar/Fill")->GetComponent<engine::ui::Image>();
    // Exactly half still counts as normal; the change comes below it. The fill width is the plain
    // ratio, 4.9 / 10 = 0.49.
    Ui().SetTimer(5, 10);
    EXPECT_EQ(bar->GetSprite(), Ui().references.timerSpriteNormal);
    EXPECT_GT(bar->GetColor().b, bar->GetColor().r);
    Ui().SetTimer(4.9f, 10);
    EXPECT_EQ(bar->GetSprite(), Ui().references.timerSpriteDanger);
    EXPECT_GT(bar->GetColor().r, bar->GetColor().b);
    EXPECT_FLOAT_EQ(Ui().references.timerBar->AnchorMax().x, 0.49f);
}

TEST_F(EndlessModeTest, OutOfTimeTapsNoLongerThrowButABallInFlightStillScores) {
    StartGame();
    Basket(false);
    // Keep the ball up in the air while the time runs out.
    Ball* ball = Mode().CurrentBall();
    engine::Body2D* body = ball->references.rigid2d.get();
    // Held still as a kinematic body so gravity cannot bring it to the floor. Landing with the
    // clock empty would open the continue offer and take the ball away.
    body->SetType(engine::BodyType2D::Kinematic);
    body->SetPosition({0, 2});
    body->SetVelocity({0, 0});
    RunOutOfTime();
    EXPECT_TRUE(IsShown("Canvas/TimeOut"));
    TapField();
    EXPECT_EQ(body->Type(), engine::BodyType2D::Kinematic) << "a tap out of time throws nothing";
    EXPECT_FLOAT_EQ(body->Velocity().y, 0);

    body->SetType(engine::BodyType2D::Dynamic);
    Basket(true);
    EXPECT_FALSE(IsShown("Canvas/TimeOut"));
    // The second basket refills the clock and raises the rate to 1.2, so after half a second about
    // 9.4 is left. The score is 1 for the plain basket plus 2 for the swish.
    EXPECT_GT(Mode().Timer(), 9.0f);
    EXPECT_EQ(Mode().Score(), 3);
}

TEST_F(EndlessModeTest, ATapThrowsTheBallUpTowardsTheSideOfPlay) {
    StartGame();
    Ball* ball = Mode().CurrentBall();
    TapField();
    glm::vec2 v = ball->references.rigid2d->Velocity();
    // Both directions are read right after the tap. The first hoop is on the right, so x has to be
    // positive; the lower bound on y separates a real throw from a small bounce.
    EXPECT_GT(v.y, 5);
    EXPECT_GT(v.x, 0);
}

TEST_F(EndlessModeTest, FloorWithTimeLeftOnlyBounces) {
    StartGame();
    TouchGround();
    EXPECT_FALSE(Ui().references.WaitingReward);
    EXPECT_TRUE(Mode().CurrentBall());
}

class ContinueTest : public EndlessModeTest {
protected:
    // Two baskets, the time runs out and the ball lands: the offer opens.
    void OpenOffer() {
        // At least one basket is needed, as the clock would otherwise stay full and RunOutOfTime
        // could not empty it. Two of them leave the drain rate at 1.2, which the payout test
        // builds on.
        StartGame();
        Basket(false);
        Basket(false);
        RunOutOfTime();
        TouchGround();
    }
};

TEST_F(ContinueTest, BallOnTheFloorOutOfTimeOpensTheOfferThatIgnoresTapsAtFirst) {
    OpenOffer();
    EXPECT_TRUE(IsShown("Canvas/Continue"));
    EXPECT_TRUE(Ui().references.WaitingReward);
    EXPECT_FALSE(Mode().CurrentBall()) << "the ball is gone while the offer waits";
    EXPECT_FALSE(Ui().references.rewardedCanvasGroup->Interactable());
    // The buttons must come alive between 0.3 s and 0.45 s after the offer opens. The other tests
    // wait 0.5 s before clicking for this reason.
    RunSeconds(0.3f);
    EXPECT_FALSE(Ui().references.rewardedCanvasGroup->Interactable());
    RunSeconds(0.15f);
    EXPECT_TRUE(Ui().references.rewardedCanvasGroup->Interactable());
    TouchGround();
    EXPECT_TRUE(Ui().references.WaitingReward) << "a second floor contact changes nothing";
}

TEST_F(ContinueTest, NoVideoShowsTheToastAndKeepsTheOfferOpen) {
    // Chosen before the offer opens, so that Yes finds no video. The offer must survive the failed
    // attempt, leaving the player free to try again or decline.
    Ads("video-none");
    OpenOffer();
    RunSeconds(0.5f);
    ASSERT_TRUE(Click("Yes"));
    EXPECT_EQ(Toast(), UIManager::kNoVideoMessage);
    EXPECT_TRUE(IsShown("Canvas/Continue"));
    EXPECT_TRUE(Ui().references.WaitingReward);
}

TEST_F(ContinueTest, PayoutGivesANewBallOneFrameLaterWithHalfTheRate) {
    Ads("video-ready");
    OpenOffer();
    RunSeconds(0.5f);
    float rate = Mode().TimerSpeedMultiplier();
    ASSERT_TRUE(Click("Yes"));
    EXPECT_EQ(Toast(), "");
    bool showing = launcher::AdsPump::Current().Network().ShowingAd().has_value();
    EXPECT_TRUE(showing);

    // Delivers the reward while the ad is showing. The first Step passes it on, and the two after
    // it leave room for the new ball, which comes a frame later than the payout.
    launcher::AdsPump::Script("reward");
    Step();
    Step(2);

    ASSERT_TRUE(Mode().CurrentBall());
    EXPECT_TRUE(Mode().IsOvertime());
    EXPECT_FALSE(Ui().references.WaitingReward);
    // The rate was 1.2, and half of that is 0.6, so the lower bound of 1 applies.
    EXPECT_FLOAT_EQ(Mode().TimerSpeedMultiplier(), std::max(1.0f, rate * 0.5f));
    EXPECT_FLOAT_EQ(Mode().Timer(), 10);
    // Unlike the timed challenge modes, whose clock drains at once after a continue, this one
    // stays full until a basket is scored.
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Mode().Timer(), 10) << "the refilled timer waits for the next basket";
    EXPECT_FALSE(IsShown("Canvas/Continue"));
}

TEST_F(ContinueTest, ASecondTimeOutEndsWithResultsThenHome) {
    OpenOffer();
    // Takes the continue without playing an ad: VideoRW pays out only while an offer is waiting,
    // so the flag has to be set when it is called.
    Ui().references.WaitingReward = true;
    Ui().VideoRW();
    RunSeconds(0.8f);
    // The refilled clock stands still after a continue; without this basket it could not run out a
    // second time.
    Basket(false);
    RunOutOfTime();
    TouchGround();
    EXPECT_TRUE(Mode().IsGameOver());
    EXPECT_TRUE(IsShown("Canvas/GameOver"));
    EXPECT_FALSE(Ui().references.WaitingReward);
    // The results close by themselves and lead home within this time, with no click.
    RunSeconds(4.2f);
    EXPECT_TRUE(IsShown("Canvas/Home"));
    EXPECT_FALSE(Manager().CurrentGameMode());
    EXPECT_FALSE(IsShown("Canvas/GameOver"));
}

TEST_F(ContinueTest, DecliningGoesStraightHome) {
    OpenOffer();
    RunSeconds(0.5f);
    ASSERT_TRUE(Click("No"));
    EXPECT_TRUE(IsShown("Canvas/Home"));
    EXPECT_FALSE(IsShown("Canvas/Continue"));
    EXPECT_FALSE(Manager().CurrentGameMode());
}

TEST_F(ContinueTest, APayoutWithNoOfferWaitingChangesNothing) {
    StartGame();
    Ball* ball = Mode().CurrentBall();
    Ui().VideoRW();
    EXPECT_EQ(Mode().CurrentBall(), ball);
    EXPECT_FALSE(Mode().IsOvertime());
}

TEST_F(EndlessModeTest, AGameStoresTheBestScoreAndTheSkinsGameCount) {
    StartGame();
    for (int i = 0; i < 3; ++i) Basket(true);
    Manager().GameOver();
    Step();
    // Three swishes in a row make 2 + 4 + 8 = 14. The second game scores 1, so it must leave this
    // value alone while still raising the game count.
    EXPECT_EQ(engine::Prefs::GetInt("best"), 14);
    EXPECT_EQ(engine::Prefs::GetInt("Count_DEFAULT"), 1);
    EXPECT_TRUE(IsShown("Canvas/Home"));

    StartGame();
    Basket(false);
    Manager().GameOver();
    Step();
    EXPECT_EQ(engine::Prefs::GetInt("best"), 14) << "the best changes only when beaten";
    EXPECT_EQ(engine::Prefs::GetInt("Count_DEFAULT"), 2);
}

TEST_F(EndlessModeTest, QuittingFromPauseStoresNothing) {
    StartGame();
    Basket(true);
    ASSERT_TRUE(Click("Pause"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
    ASSERT_TRUE(Click("Quit"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    // With the time scale back at 1 the change to the home screen can play out. The keys are then
    // checked for existence, since a stored 0 would already be a mistake.
    RunSeconds(0.6f);
    EXPECT_TRUE(IsShown("Canvas/Home"));
    EXPECT_FALSE(engine::Prefs::HasKey("best"));
    EXPECT_FALSE(engine::Prefs::HasKey("Count_DEFAULT"));
}

TEST_F(EndlessModeTest, PauseFreezesTheTimerAndTheDelays) {
    StartGame();
    Basket(false);
    ASSERT_TRUE(Click("Pause"));
    // Scored while paused: the clock is refilled to 10 at once, but the next hoop is scheduled on
    // game time, which stands still. Two real seconds of stepping must change neither.
    Manager().OnBallEnterHoop(Mode().CurrentBall(), Mode().CurrentHoop(), false);
    Hoop* before = Mode().CurrentHoop();
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Mode().Timer(), 10);
    EXPECT_EQ(Mode().CurrentHoop(), before) << "the next hoop waits for the unpause";
    ASSERT_TRUE(Click("Resume"));
    RunSeconds(0.5f);
    EXPECT_NE(Mode().CurrentHoop(), before);
}

// The basket is reported with no ball and no hoop, so the manager has to check for a running mode
// before it touches either of them.
TEST_F(EndlessModeTest, EventsWithNoModeInPlayChangeNothing) {
    Manager().OnBallEnterHoop(nullptr, nullptr, true);
    Manager().GameOver();
    Manager().OnAcceptRewardedVideo();
    Manager().OnDeclineRewardedVideo();
    Step();
    EXPECT_FALSE(Manager().CurrentGameMode());
    EXPECT_FALSE(engine::Prefs::HasKey("best"));
}

TEST_F(EndlessModeTest, ATriedSkinPlaysOneGameAndTheSavedOneComesBack) {
    // No StartGame is needed, as trying a skin starts the game as well. The count goes to the
    // tried skin, and the saved one gets no entry.
    Manager().TrySkinInNextGame("TENNIS");
    RunSeconds(0.5f);
    EXPECT_EQ(Inventory().CurrentBallId(), "TENNIS");
    Manager().GameOver();
    Step();
    EXPECT_EQ(Inventory().CurrentBallId(), "DEFAULT");
    EXPECT_EQ(engine::Prefs::GetInt("Count_TENNIS"), 1);
    EXPECT_FALSE(engine::Prefs::HasKey("Count_DEFAULT"));
}

TEST_F(EndlessModeTest, AfterATriedSkinTheHomeBallShowsTheSavedSkinAgain) {
    // Collects the sprites of the ball on all home screens in a fixed order. Comparing two such
    // lists compares the sprite pointers, so equality means the very same sprites are shown again.
    auto homeBall = [this] {
        std::vector<std::shared_ptr<const engine::Sprite>> sprites;
        for (const UIManager::HomeScreen& home : Ui().references.homeScreens)
            for (engine::ui::Image* image : home.ballImage->GetComponentsInChildren<engine::ui::Image>(false))
                sprites.push_back(image->GetSprite());
        return sprites;
    };
    // Gives the home screen a frame to draw the saved skin before its sprites are taken as the
    // reference.
    Step();
    const auto saved = homeBall();
    ASSERT_FALSE(saved.empty());
    ASSERT_TRUE(Click("Skins"));
    RunSeconds(0.5f);
    ASSERT_NE(Inventory().CurrentBallId(), "DEFAULT");
    EXPECT_NE(homeBall(), saved) << "the home ball shows the skin being tried";
    Manager().GameOver();
    RunSeconds(5);
    ASSERT_TRUE(IsShown("Canvas/Home"));
    EXPECT_EQ(Inventory().CurrentBallId(), "DEFAULT");
    EXPECT_EQ(homeBall(), saved);
}

TEST_F(EndlessModeTest, EveryHoopARunRemovedIsBackInItsPoolAfterPauseAndQuit) {
    StartGame();
    // Leaves one hoop on its way out and another in play, so quitting has to deal with both. The 4
    // s that follow cover the rest a sent-away hoop takes before it is free.
    Basket(true);
    RunSeconds(0.5f);
    ASSERT_TRUE(Click("Pause"));
    ASSERT_TRUE(Click("Quit"));
    RunSeconds(4);
    ASSERT_TRUE(IsShown("Canvas/Home"));
    for (const auto* pool : {&Hoops().LeftPool(), &Hoops().RightPool()})
        for (const engine::Ref<Hoop>& hoop : *pool) {
            ASSERT_TRUE(hoop);
            EXPECT_FALSE(hoop->IsHoopActive()) << hoop->object().Path();
            // Out of play means parked out of every view, however wide the window.
            if (hoop->object().ActiveInHierarchy()) {
                EXPECT_FLOAT_EQ(std::abs(hoop->transform().Position().x), HoopsManager::kParkedX)
                    << hoop->object().Path();
            }
        }
}

TEST_F(EndlessModeTest, ReturningHomeClearsFloatingTextsAndRestartsOnlyOnce) {
    StartGame();
    Basket(false);
    // A swish leaves its praise floating, so there is something to clear when the results give way
    // to the home screen.
    Manager().OnBallEnterHoop(Mode().CurrentBall(), Mode().CurrentHoop(), true);
    ASSERT_FALSE(Ui().PerfectStrings().empty());
    Ui().GameOver();
    // Waits until the results accept a tap but stays well short of their automatic return home, so
    // the tap is what closes them.
    RunSeconds(1.1f);
    ASSERT_TRUE(Click("TapArea"));
    EXPECT_TRUE(Ui().PerfectStrings().empty());
    EXPECT_TRUE(IsShown("Canvas/Home"));
    ASSERT_TRUE(Click("Play"));
    // Runs past the moment when the automatic return would have fired. Had the tap not cancelled
    // it, the new run would be closed here.
    RunSeconds(4);
    EXPECT_TRUE(Mode().HasGameStarted()) << "the dropped automatic restart must not end the new run";
}

}  // namespace
}  // namespace swishbolt::test
