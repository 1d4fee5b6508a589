// The one continue per play: the offer and its countdown at game over when a video is ready, the
// reward that relaunches the snake where it died without the block that killed it, the decline,
// and rewards that come late.

#include <gtest/gtest.h>

#include "coilrun_fixture.h"
#include "engine/prefs/prefs.h"
#include "games/coilrun/field/block.h"
#include "games/coilrun/framework/game/game.h"
#include "games/coilrun/framework/simple_game/continue_manager.h"
#include "games/coilrun/framework/simple_game/continue_offer.h"
#include "games/coilrun/framework/simple_game/score_manager.h"
#include "games/coilrun/snake/ball_snake.h"
#include "launcher/services/ads_all.h"

namespace coilrun::test {
namespace {

using GameFramework::Game;
using GameFramework::SimpleGame::ContinueManager;
using GameFramework::SimpleGame::CountdownCounter;

constexpr const char* kOffer = "Canvas/SafeArea/Continue/ContinueOffer";

// A started second shows in full until it is used up, and a frame that overshoots zero still shows
// 0.
TEST(CountdownText, ShowsTheWholeSecondsLeftRoundedUp) {
    struct Case {
        float left;
        int shown;
    };
    for (Case c : {Case{5, 5}, {4.01f, 5}, {4, 4}, {0.2f, 1}, {0, 0}, {-0.3f, 0}})
        EXPECT_EQ(CountdownCounter::SecondsShown(c.left), c.shown) << c.left;
}

class Continue : public CoilrunTest {
protected:
    // A play lost on a block standing above the head.
    Block* Die() {
        StartPlay();
        RunSeconds(1);
        // A value of 40 is far above the five balls the snake starts with.
        Block* block = PlaceBlock(HeadAt() + glm::vec3(0, 1.5f, 0), 40);
        LoseEveryBall(*block);
        Step();
        return block;
    }
    Continue() {
        // The event is static, so the count covers confirmations from whichever scene is loaded,
        // including one built by a restart.
        token_ = ContinueManager::onGameOverConfirmed.AddListener(*services_, [this] { ++confirmed_; });
    }
    // The callback holds this fixture, so it must leave the static event before the fixture is
    // gone.
    ~Continue() override { ContinueManager::onGameOverConfirmed.RemoveListener(token_); }

    int confirmed_ = 0;
    int token_ = 0;
};

TEST_F(Continue, WithAVideoReadyTheOfferCountsDownFromFiveAndRunsOutIntoOneConfirmation) {
    Ads("video-ready");
    Die();
    ASSERT_TRUE(Game::Instance()->IsGameOver());
    ASSERT_TRUE(IsShown(kOffer));
    EXPECT_EQ(TextOf(std::string(kOffer) + "/Card/Countdown"), "5");
    // About 3.5 s remain, which rounds up to 4. The next wait brings the total to 5.5 s, past the
    // end of the countdown.
    RunSeconds(1.5f);
    EXPECT_EQ(TextOf(std::string(kOffer) + "/Card/Countdown"), "4");
    EXPECT_EQ(confirmed_, 0);
    RunSeconds(4);
    EXPECT_FALSE(IsShown(kOffer));
    EXPECT_EQ(confirmed_, 1);
    EXPECT_FALSE(Click("ContinueButton")) << "the offer is gone";
    EXPECT_EQ(confirmed_, 1);
}

TEST_F(Continue, APaidVideoRelaunchesFiveBallsWhereTheSnakeDiedWithoutItsBlockAndKeepsTheScore) {
    Ads("video-ready");
    Block* killer = Die();
    // Place and score are read before the reward, because the relaunch gives the snake a new head
    // and clears the game over.
    const glm::vec3 died = Snake().DeathPosition();
    const int score = GameFramework::SimpleGame::ScoreManager::Instance()->Score();
    ASSERT_TRUE(Click("ContinueButton"));
    // The offer closes on the click itself, before the reward arrives.
    EXPECT_FALSE(IsShown(kOffer));
    Ads("reward");
    Step(2);
    EXPECT_FALSE(Game::Instance()->IsGameOver());
    EXPECT_TRUE(IsShown("Canvas/SafeArea/States/Play"));
    EXPECT_EQ(Snake().BallCount(), 5);
    // The tolerance allows for the climb during the frames since the relaunch.
    EXPECT_NEAR(HeadAt().y, died.y, 0.5f);
    EXPECT_TRUE(killer->PoolInstanceIsDestroyed()) << "the block that killed it is gone";
    EXPECT_EQ(GameFramework::SimpleGame::ScoreManager::Instance()->Score(), score);
    EXPECT_EQ(confirmed_, 0);

    // The second loss of the play confirms at once, although a video is ready.
    Ads("video-ready");
    // The video was made ready again, so the missing offer can only come from the continue already
    // being used.
    LoseEveryBall(*PlaceBlock(HeadAt() + glm::vec3(0, 1.5f, 0), 40));
    Step();
    EXPECT_FALSE(IsShown(kOffer));
    EXPECT_EQ(confirmed_, 1);
}

TEST_F(Continue, NoVideoMeansNoOfferAndAConfirmationAtOnce) {
    // No click or waiting follows: the confirmation must arrive within the frames Die itself runs.
    Ads("video-none");
    Die();
    EXPECT_FALSE(IsShown(kOffer));
    EXPECT_EQ(confirmed_, 1);
}

TEST_F(Continue, NoThanksEndsTheOfferAndATapAfterTheDelayRestartsInTheCover) {
    Ads("video-ready");
    Die();
    ASSERT_TRUE(Click("NoThanks"));
    EXPECT_EQ(confirmed_, 1);
    // Outlasts the restart delay, during which a tap is ignored.
    RunSeconds(0.6f);
    TapAt({0.5f, 0.5f});
    Step(2);
    EXPECT_TRUE(IsShown("Canvas/SafeArea/States/Cover")) << "a fresh scene";
    EXPECT_EQ(Snake().BallCount(), 5);
}

TEST_F(Continue, ARewardAfterTheGameOverWasLeftIsIgnoredWithALogLine) {
    Ads("video-ready");
    Die();
    ASSERT_TRUE(Click("NoThanks"));
    RunSeconds(0.6f);
    TapAt({0.5f, 0.5f});
    Step(2);
    // Proves that the new play is running, so the reward below really comes too late.
    ASSERT_FALSE(Game::Instance()->IsGameOver());
    // Cleared so that the line found below can only come from this reward.
    capture_.Clear();
    launcher::AdsAll::DispatchReward();
    Step();
    EXPECT_TRUE(capture_.Contains("a continue outside game over is ignored"));
    // The stray reward must not use up the new play's continue.
    EXPECT_EQ(ContinueManager::Instance()->ContinueUsedThisPlay(), 0);
    EXPECT_TRUE(IsShown("Canvas/SafeArea/States/Cover"));
}

}  // namespace
}  // namespace coilrun::test
