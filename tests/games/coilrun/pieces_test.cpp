// Smaller pieces of the game and its framework: colour conversions, the idle jiggle hook, the swipe
// control, the provider layer without a provider, a missing advertising facade, the hit animation's
// speed without a delay, refused hits, the playfield's own clean-up and the camera's return.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "coilrun_fixture.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/platform/device_info.h"
#include "engine/render/camera.h"
#include "games/coilrun/field/bar.h"
#include "games/coilrun/field/block.h"
#include "games/coilrun/field/factories.h"
#include "games/coilrun/field/hsb_color.h"
#include "games/coilrun/field/spawner.h"
#include "games/coilrun/framework/ads/ads_call_manager.h"
#include "games/coilrun/framework/ads/ads_caller.h"
#include "games/coilrun/framework/ads/ads_caller_selector.h"
#include "games/coilrun/framework/game/game.h"
#include "games/coilrun/framework/simple_game/continue_manager.h"
#include "games/coilrun/framework/simple_game/shop_button_idle_state.h"
#include "games/coilrun/snake/ball.h"
#include "games/coilrun/snake/ball_snake.h"
#include "games/coilrun/steering/ball_movement_manager.h"
#include "games/coilrun/steering/game_swipe.h"

namespace coilrun::test {
namespace {

// Exercises single parts through their public calls, mainly inside the scene that the CoilrunTest
// fixture sets up; the colour test is a plain TEST and needs no scene. The fixture tests place or
// fetch an object, let the engine run with Step or RunSeconds where time matters, and read the
// result back from the same singletons the game uses. Waits are chosen to fall on either side of a
// limit. State that outlives a scene object, such as the platform name and the listener on a
// static event, is put back by the test that changed it.
TEST(HSBColor, ConvertsTheStandardWayAndBack) {
    struct Case {
        HSBColor hsb;
        engine::Color rgb;
    };
    // Hue is a fraction of the full turn, so 1/3 is green and 2/3 is blue. With saturation 0 the
    // three channels all equal the brightness, 0.4, whatever the hue. A hue of 1.5 is past the
    // full turn and must give black; it does not wrap round to the cyan of 0.5.
    for (Case c : {Case{{0, 1, 1}, {1, 0, 0, 1}}, {{1.0f / 3, 1, 1}, {0, 1, 0, 1}}, {{2.0f / 3, 1, 0.5f}, {0, 0, 0.5f, 1}},
                   {{0.5f, 0, 0.4f}, {0.4f, 0.4f, 0.4f, 1}}, {{1.5f, 1, 1}, {0, 0, 0, 1}}}) {
        const engine::Color got = c.hsb.ToColor();
        EXPECT_NEAR(got.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(got.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(got.b, c.rgb.b, 1e-5f);
        // The way back is checked only where the colour still holds a hue: the grey case has none,
        // and the out-of-range hue has turned black.
        if (c.hsb.h <= 1 && c.hsb.s > 0) EXPECT_NEAR(HSBColor::FromColor(got).h, c.hsb.h, 1e-5f);
    }
    // The shorter way round: from 350 degrees to 10, the middle is at 0.
    const HSBColor middle = HSBColor::Lerp({350.0f / 360, 1, 1}, {10.0f / 360, 1, 1}, 0.5f);
    // A plain average of the two hues would be 0.5, which is cyan. The short way is 20 degrees, so
    // half of it goes 10 degrees on from 350. The result must also wrap to 0, because a hue of 1
    // would fail this tolerance although it is the same red.
    EXPECT_NEAR(middle.h, 0, 1e-5f);
}

// The checks fall at about 0.9, 1.1, 1.5, 4.1 and 4.45 s. The jiggle starts near 1.0 and ends near
// 1.3, so the second wait runs out near 4.3, between the last two checks.
TEST_F(CoilrunTest, TheIdleHookWaitsOneSecondTheFirstTimeThenThreeBeforeTheJiggle) {
    auto controller = engine::AnimatorController::Create();
    controller->AddTrigger("jiggle");
    auto idle = engine::AnimationClip::Create("Idle");
    idle->SetLength(0.5f);
    // The clip is shorter than either wait, so the hook has to keep counting across several loops
    // of it.
    idle->SetWrap(engine::ClipWrap::Loop);
    controller->AddState("Idle", idle).AddBehaviour<GameFramework::SimpleGame::ShopButton_IdleState>();
    auto jiggle = engine::AnimationClip::Create("Jiggle");
    jiggle->SetLength(0.3f);
    // An exit time of 1 leaves after one full pass of the clip, with no trigger. That enters Idle
    // again, which is where the longer wait begins.
    controller->AddState("Jiggle", jiggle).AddTransition("Idle").ExitTime(1.0f);
    // The trigger is the only way out of Idle, so finding the animator in another state shows that
    // the hook has set it.
    controller->State("Idle")->AddTransition("Jiggle").If("jiggle");
    auto* animator = engine::Object::Create("Shop")->AddComponent<engine::Animator>(controller);
    auto inIdle = [&] { return animator->GetCurrentStateInfo(0).name == "Idle"; };
    RunSeconds(0.9f);
    EXPECT_TRUE(inIdle());
    RunSeconds(0.2f);
    EXPECT_FALSE(inIdle()) << "jiggling after 1 s";
    RunSeconds(0.4f);  // the 0.3 s jiggle is over
    ASSERT_TRUE(inIdle());
    RunSeconds(2.6f);
    EXPECT_TRUE(inIdle()) << "3 s from then on";
    RunSeconds(0.35f);
    EXPECT_FALSE(inIdle());
}

TEST_F(CoilrunTest, InSwipeControlTheHeadFliesAlongTheLastSwipeOnly) {
    BallMovementManager::Instance()->useSwipe = true;
    EXPECT_EQ(GameSwipe::Instance()->CurrentDirection(), glm::vec3(0, 1, 0)) << "up before any swipe";
    StartPlay();
    RunSeconds(0.5f);
    EXPECT_NEAR(HeadAt().x, 0, 1e-3f);
    const glm::vec2 start{225, 300};
    Down(start);
    // The drag is mostly sideways, and its 10 units of height are dropped: the direction becomes
    // exactly left. It is read before the finger lifts, so the swipe counts during the drag and
    // not at its end.
    Move(start + glm::vec2(-60, 10));
    EXPECT_EQ(GameSwipe::Instance()->CurrentDirection(), glm::vec3(-1, 0, 0));
    Up(start + glm::vec2(-60, 10));
    const glm::vec3 before = HeadAt();
    RunSeconds(0.4f);
    // At score 0 the speed is 5 units/s, so 0.4 s gives 2 units. The tolerance of 0.15 allows for
    // 0.03 s of travel.
    EXPECT_NEAR(HeadAt().x - before.x, -2, 0.15f) << "5 units/s to the left";
    EXPECT_NEAR(HeadAt().y, before.y, 0.05f) << "and no climb";
}

TEST_F(CoilrunTest, WithoutAProviderTheAdLayerShowsNothingAndAnswersNoRewardedAd) {
    engine::Object* o = engine::Object::Create("AdsCalls");
    auto* calls = o->AddComponent<AdsKit::AdsCallManager>();
    EXPECT_FALSE(calls->RewardedAdAvailable());
    calls->ShowInterstitial();
    calls->ShowBanner(true);
    calls->DestroyBanner();
    bool answered = false;
    // The handler ignores its argument and sets the flag on any call, so even an answer of false
    // would be noticed here.
    calls->ShowRewardedAd([&](bool) { answered = true; });
    EXPECT_FALSE(answered) << "nothing shown, nothing answered";
    auto* caller = o->AddComponent<AdsKit::AdsCaller>();
    calls->Select(caller);
    // This handler stores the argument instead, so a true flag shows both that it ran and that the
    // value came through. The test plays the provider's part itself by calling NotifyRewardAdEnd.
    calls->ShowRewardedAd([&](bool paid) { answered = paid; });
    caller->NotifyRewardAdEnd(true);
    EXPECT_TRUE(answered) << "a provider's answer reaches the caller's handler";
}

TEST_F(CoilrunTest, ASelectorPicksTheProviderOnItsObjectOnlyOnTheListedPlatforms) {
    engine::Object::Create("AdsCalls")->AddComponent<AdsKit::AdsCallManager>();
    const std::string platform = engine::DeviceInfo::Platform();
    struct Case {
        std::vector<std::string> platforms;
        bool invert;
        bool selects;
    };
    // With the platform set to Desktop, a list naming it selects and a list without it does not;
    // invert swaps the two. So {"Android"} inverted selects on Desktop, while {"Desktop"} inverted
    // does not.
    for (const Case& c : {Case{{"Desktop"}, false, true}, {{"Android", "IPhonePlayer"}, false, false},
                          {{"Android"}, true, true}, {{"Desktop"}, true, false}}) {
        engine::DeviceInfo::SetPlatform("Desktop");
        engine::Object* o = engine::Object::Create("Provider");
        // The object is switched off before its components are added, so that the selector comes
        // to life only once its list and invert flag are filled in.
        o->SetActive(false);
        auto* caller = o->AddComponent<AdsKit::AdsCaller>();
        auto* selector = o->AddComponent<AdsKit::AdsCallerSelector_ByRuntimePlatform>();
        selector->runtimePlatforms = c.platforms;
        selector->invert = c.invert;
        // Clears the choice left by the previous case, so that a match below can come only from
        // this selector.
        AdsKit::AdsCallManager::Instance()->Select(nullptr);
        o->SetActive(true);
        Step();
        EXPECT_EQ(AdsKit::AdsCallManager::Instance()->Caller() == caller, c.selects) << c.platforms.front() << " " << c.invert;
        engine::Destroy(o);
        Step();
    }
    // The platform name is static and would otherwise stay at Desktop for the tests that run after
    // this one.
    engine::DeviceInfo::SetPlatform(platform);
}

TEST_F(CoilrunTest, WithoutTheAdvertisingFacadeThereIsNoOfferAndTheGameOverIsConfirmed) {
    engine::Destroy(services_);
    Step();
    // Empties the log after the facade is gone, so that the message looked for at the end comes
    // from this play and not from the set-up.
    capture_.Clear();
    int confirmed = 0;
    const int token =
        GameFramework::SimpleGame::ContinueManager::onGameOverConfirmed.AddListener(*Find("Game"), [&] { ++confirmed; });
    StartPlay();
    // A block of 40 outlasts the snake's five balls, so the snake is certain to run out first.
    LoseEveryBall(*PlaceBlock(HeadAt() + glm::vec3(0, 1.5f, 0), 40));
    // The event is static and the listener holds a reference to the local counter, so it has to be
    // taken off before the test returns.
    GameFramework::SimpleGame::ContinueManager::onGameOverConfirmed.RemoveListener(token);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(IsShown("Canvas/SafeArea/Continue/ContinueOffer"));
    EXPECT_TRUE(capture_.Contains("no advertising facade"));
}

TEST_F(CoilrunTest, TheHitAnimationPlaysAtSpeedOneWhenThereIsNoDelay) {
    BallMovementManager& movement = *BallMovementManager::Instance();
    // The animation speed is the curve's first value divided by the current delay. With a curve of
    // zeros that would be 0 / 0, so this case needs its own answer, which is 1.
    movement.delayBetweenHitByHitCountCurve = engine::AnimationCurve::Constant(0, 10, 0);
    Block* block = PlaceBlock({0, 40, 0}, 9);
    movement.NotifyBallHitBlock(*block);
    EXPECT_FLOAT_EQ(movement.BlockHitAnimationSpeed(), 1);
    // Hit passes the manager's current speed on to the animator, so the manager has to be told of
    // the block first.
    block->Hit();
    EXPECT_FLOAT_EQ(block->animator->GetFloat("speed"), 1);
}

TEST_F(CoilrunTest, ABallThatIsNotTheHeadHitsNothing) {
    Block* block = PlaceBlock({0, 40, 0}, 9);
    Ball* second = Snake().Balls()[1].get();
    // The refusal is tried by both routes: through the ball here and through the snake below,
    // which reports it by returning false. Neither may cost a ball or lower the block's number.
    second->Hit(*block);
    EXPECT_EQ(Snake().BallCount(), 5);
    EXPECT_FALSE(second->PoolInstanceIsDestroyed());
    EXPECT_FALSE(Snake().Hit(*second, *block));
    EXPECT_EQ(block->Value(), 9);
}

TEST_F(CoilrunTest, AOneBallSnakeKeepsATrailOfAtMostTwoPoints) {
    Block* block = PlaceBlock({0, 40, 0}, 9);
    // Four hits leave one of the five balls. The head is fetched anew each time because the hit
    // uses up the ball that was the head.
    for (int i = 0; i < 4; ++i) Snake().MainBall()->Hit(*block);
    ASSERT_EQ(Snake().BallCount(), 1);
    StartPlay();
    for (int i = 0; i < 60; ++i) {
        Step();
        EXPECT_LE(Snake().Points().size(), 2u);
    }
}

TEST_F(CoilrunTest, ItemsGoBackBelowTheBottomLineAndAWallIsSizedByItsHeight) {
    const float bottom = Spawner::Bottom();
    Block* at = PlaceBlock({0, 0, 0}, 3);
    // Extent is half the height, so this places the top edge exactly on the line. An item goes
    // back only when its top is below the line, not when it touches it.
    at->transform().SetPosition({0, bottom - at->Extent(), 0});
    Block* below = PlaceBlock({2, bottom - 2, 0}, 3);
    Step(3);
    EXPECT_FALSE(at->PoolInstanceIsDestroyed()) << "its top exactly at the line stays";
    EXPECT_TRUE(below->PoolInstanceIsDestroyed());
    Bar* wall = BarFactory::Instance()->CreateBar();
    // The height is the full one: 6 gives a collider 6 high and an extent of 3.
    wall->SetHeight(2 * 3);
    EXPECT_EQ(wall->boxCollider->Size(), glm::vec2(0.16f, 6));
    EXPECT_FLOAT_EQ(wall->Extent(), 3);
}

TEST_F(CoilrunTest, ALaterLoadPutsTheCameraBackWhereItStarted) {
    const glm::vec3 start = engine::Camera::Main()->transform().Position();
    StartPlay();
    RunSeconds(2);
    EXPECT_GT(engine::Camera::Main()->transform().Position().y, start.y + 3) << "it follows the head";
    GameFramework::Game::Instance()->restartMode = GameFramework::EGameRestartMode::ManagedRestart;
    // Counted before the restart: five balls return to the pool and five are taken for the new
    // snake, so the number must come out the same. Balls left behind would change it.
    const int waiting = BallFactory::Instance()->WaitingCount();
    GameFramework::Game::Instance()->Restart();
    // There is no Step after Restart, so the camera must be back at its start, to the exact value,
    // by the time the call returns.
    EXPECT_EQ(engine::Camera::Main()->transform().Position(), start);
    EXPECT_EQ(BallFactory::Instance()->WaitingCount(), waiting) << "the old balls went back as five were taken";
}

}  // namespace
}  // namespace coilrun::test
