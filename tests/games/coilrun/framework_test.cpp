// The game framework as the scene wires it: the lifecycle's registry and its late and inactive
// parts, both restart modes and the tap area; the stored counters under hostile values; the ad
// pacing on a settable clock; the rate policy with an injected version; the attribution count.

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "coilrun_fixture.h"
#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "engine/platform/app_info.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/prefs.h"
#include "engine/time/clock.h"
#include "games/coilrun/framework/ads/ads_manager.h"
#include "games/coilrun/framework/game/game.h"
#include "games/coilrun/framework/game/game_behaviour.h"
#include "games/coilrun/framework/game/game_screen_button.h"
#include "games/coilrun/framework/rate/rate_pop_up.h"
#include "games/coilrun/framework/rate/snake_rate_manager.h"
#include "games/coilrun/framework/simple_game/money_manager.h"
#include "games/coilrun/framework/simple_game/score_manager.h"
#include "games/coilrun/framework/tenjin/tenjin_manager.h"
#include "engine/render/rect.h"
#include "engine/ui/rect_transform.h"
#include "games/coilrun/snake/ball_snake.h"

namespace coilrun::test {
namespace {

using GameFramework::EGameRestartMode;
using GameFramework::Game;
using GameFramework::SimpleGame::MoneyManager;
using GameFramework::SimpleGame::ScoreManager;

// A lifecycle part that writes down its hooks.
class Probe : public GameFramework::GameBehaviour {
public:
    // Hooks are written in call order, so comparing the whole log also catches a repeated or
    // unexpected call.
    std::vector<std::string> log;

protected:
    void OnLoadGame() override { log.push_back("load"); }
    void OnLoadGameEnd() override { log.push_back("end"); }
    void OnGameStart() override { log.push_back("start"); }
    void OnGameOver() override { log.push_back("over"); }
};

using Log = std::vector<std::string>;

TEST_F(CoilrunTest, APartMadeAfterTheLoadIsLoadedAtOnceAndStartedBeforeItsFirstFrame) {
    StartPlay();
    Probe* late = engine::Object::Create("Late")->AddComponent<Probe>();
    // Checked before any frame runs: the load arrives inside AddComponent, while the start waits
    // for the next step.
    EXPECT_EQ(late->log, Log{"load"});
    Step();
    EXPECT_EQ(late->log, (Log{"load", "start"}));
}

TEST_F(CoilrunTest, APartInactiveAtTheLoadIsLoadedWhenEnabledAndFromThenOnEvenWhileInactive) {
    engine::Object* holder = engine::Object::Create("Holder");
    // Switched off before the part is added, so the part does not wake and register on being
    // added.
    holder->SetActive(false);
    Probe* probe = holder->AddComponent<Probe>();
    // A managed restart keeps the scene's objects; rebuilding the scene would take the holder and
    // its probe away.
    Game::Instance()->restartMode = EGameRestartMode::ManagedRestart;
    Game::Instance()->LoadGame();
    EXPECT_TRUE(probe->log.empty());
    holder->SetActive(true);
    EXPECT_EQ(probe->log, Log{"load"});
    holder->SetActive(false);
    // The probe is inactive again but already registered, so it is told of both the end and the
    // new load.
    Game::Instance()->Restart();
    EXPECT_EQ(probe->log, (Log{"load", "end", "load"}));
    EXPECT_FALSE(Game::Instance()->IsFirstGameLoad());
}

// A part that, told of the load, destroys another registered part and registers a new one.
class Rearranger : public GameFramework::GameBehaviour {
public:
    // A Ref rather than a plain pointer, so a victim that is already gone reads as null.
    engine::Ref<Probe> victim;
    engine::Ref<Probe> made;

protected:
    void OnLoadGame() override {
        // This part is also told of a load when it is created. That one is let pass, so the
        // rearranging happens during the restart's pass, once the test has set the victim.
        if (FirstLevelStart()) return;
        if (Probe* v = victim.get()) engine::Destroy(&v->object());
        made = engine::Object::Create("Made")->AddComponent<Probe>();
    }
};

TEST_F(CoilrunTest, APartDestroyedOrMadeDuringTheLoadPassIsSkippedOrJoinsAfterIt) {
    Game& game = *Game::Instance();
    game.restartMode = EGameRestartMode::ManagedRestart;
    // Created before the victim so that its turn in the load pass comes first.
    auto* rearranger = engine::Object::Create("Rearranger")->AddComponent<Rearranger>();
    Probe* victim = engine::Object::Create("Victim")->AddComponent<Probe>();
    rearranger->victim = victim;
    // Drops the load noted at creation, leaving just what the restart tells it.
    victim->log.clear();
    const int before = game.RegisteredCount();
    game.Restart();
    EXPECT_EQ(victim->log, Log{"end"}) << "destroyed before its turn in the pass: not loaded";
    ASSERT_NE(rearranger->made.get(), nullptr);
    EXPECT_EQ(rearranger->made->log, Log{"load"}) << "loaded once, on its creation";
    // The count is compared after a frame, once the destroyed part has left and the new one has
    // joined.
    Step();
    EXPECT_EQ(game.RegisteredCount(), before) << "one left, one joined";
}

TEST_F(CoilrunTest, AManagedRestartEndsTheLoadThenLoadsAgainInTheCoverWithAFreshSnake) {
    Game& game = *Game::Instance();
    game.restartMode = EGameRestartMode::ManagedRestart;
    Ads("video-none");  // no continue offer over the tap area
    StartPlay();
    RunSeconds(1);
    LoseEveryBall(*PlaceBlock(HeadAt() + glm::vec3(0, 1.5f, 0), 40));
    game.GameOver();  // a second game over is not told again
    // Passes the restart delay, which CanRestart then confirms.
    RunSeconds(0.6f);
    ASSERT_TRUE(game.CanRestart());
    int ends = 0;
    // The callback refers to a local variable, so it is removed from the static event right after
    // the tap.
    const int token = Game::onLoadGameEnd.AddListener(*services_, [&] { ++ends; });
    TapAt({0.5f, 0.5f});
    Game::onLoadGameEnd.RemoveListener(token);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(game.State(), GameFramework::EGameState::Cover);
    EXPECT_EQ(Snake().BallCount(), 5);
    EXPECT_EQ(ScoreManager::Instance()->Score(), 0);
    // The restart does not set this time back to zero, so it still exceeds the wait above.
    EXPECT_GT(game.TimeSinceGameOver(), 0.5f) << "it only grows";
}

TEST_F(CoilrunTest, ATapDuringTheRestartDelayDoesNothingButATapAfterItReloadsTheScene) {
    Ads("video-none");
    StartPlay();
    LoseEveryBall(*PlaceBlock(HeadAt() + glm::vec3(0, 1.5f, 0), 40));
    // With the two frames of the tap, about 0.33 s have passed when it is ignored; the second wait
    // brings the total to about 0.63 s, beyond the delay.
    RunSeconds(0.3f);
    TapAt({0.5f, 0.5f});
    EXPECT_TRUE(Game::Instance()->IsGameOver());
    RunSeconds(0.3f);
    // Kept for comparing addresses only; the object behind it goes with the old scene.
    const Game* before = Game::Instance();
    TapAt({0.5f, 0.5f});
    Step();
    EXPECT_NE(Game::Instance(), before) << "the scene was built again";
    EXPECT_EQ(Game::Instance()->State(), GameFramework::EGameState::Cover);
}

TEST_F(CoilrunTest, TheTouchThatOpenedTheSceneDoesNotStartTheGame) {
    // The finger stays down in the middle of the 450 x 800 screen throughout the restart, as if
    // the same touch had opened the scene.
    engine::Input::PushTouch(0, engine::TouchAction::Down, 225, 400);
    Step();
    Game::Instance()->Restart();
    Step(2);
    ASSERT_TRUE(GameFramework::GameScreenButton::Instance()->IgnoresNextDown());
    // Sends the press straight to the tap area, which must swallow it. After the release,
    // StartPlay proves that a new touch does start the game.
    GameFramework::GameScreenButton::Instance()->TriggerDown();
    EXPECT_FALSE(Game::Instance()->IsGameStarted());
    engine::Input::PushTouch(0, engine::TouchAction::Up, 225, 400);
    Step();
    StartPlay();
}

TEST_F(CoilrunTest, StoredCountsReadHostileValuesAsZeroAndStopAtTheIntLimit) {
    engine::Prefs::SetInt("BestScore", -7);
    EXPECT_EQ(ScoreManager::BestScore(), 0);
    ScoreManager::Instance()->SetScore(2);
    EXPECT_EQ(engine::Prefs::GetInt("BestScore", 0), 2) << "a negative best is beaten by any score";
    engine::Prefs::SetString("Money", "lots");
    EXPECT_EQ(MoneyManager::Money(), 0) << "a value of another type reads as none";
    // One below the limit, so adding 5 would overflow a plain int; the sum must stop at INT_MAX.
    engine::Prefs::SetInt("Money", INT_MAX - 1);
    MoneyManager::AddMoney(5);
    EXPECT_EQ(MoneyManager::Money(), INT_MAX);
    ScoreManager::Instance()->SetScore(INT_MAX);
    ScoreManager::Instance()->AddScore(3);
    EXPECT_EQ(ScoreManager::Instance()->Score(), INT_MAX);
    engine::Prefs::SetInt(RateKit::SnakeRateManager::opportunityCount_saveKey, INT_MAX);
    // The stored version matches the running one; otherwise the count would start again as after
    // an update, and the limit would not be tested.
    engine::Prefs::SetString(RateKit::SnakeRateManager::lastVersion_saveKey, engine::AppInfo::Version());
    RateKit::SnakeRateManager::Instance()->NotifyRateOpportunity();
    EXPECT_EQ(RateKit::SnakeRateManager::OpportunityCount(), INT_MAX);
    engine::Prefs::SetInt(TenjinKit::TenjinManager::gamePlayedCount_keySave, INT_MAX);
    Game::Instance()->GameOver();
    EXPECT_EQ(TenjinKit::TenjinManager::GamePlayedCount(), INT_MAX);
}

TEST_F(CoilrunTest, AFirstPlayScoringThreeStoresTheBestThreeTimesAndALoadKeepsIt) {
    int changes = 0;
    const int token = ScoreManager::onBestScoreChange.AddListener(*services_, [&] { ++changes; });
    // Scores 1, 2 and 3 each beat the best stored so far, which gives three changes.
    for (int i = 0; i < 3; ++i) ScoreManager::Instance()->AddScore(1);
    ScoreManager::onBestScoreChange.RemoveListener(token);
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(ScoreManager::Instance()->HighScoreBeaten());
    Game::Instance()->restartMode = EGameRestartMode::ManagedRestart;
    Game::Instance()->Restart();
    EXPECT_EQ(ScoreManager::Instance()->Score(), 0);
    EXPECT_EQ(ScoreManager::BestScore(), 3);
}

class AdPacing : public CoilrunTest {
protected:
    AdPacing() {
        // A fixed start makes the waits exact: time on this clock moves only when Later advances
        // it.
        engine::Clock::Set(std::chrono::system_clock::time_point{} + std::chrono::hours(1000));
        Game::Instance()->Restart();  // the manager counts its delay from its own creation
        Step(2);
    }
    // The clock is shared by the process, so the system one is put back for later tests.
    ~AdPacing() override { engine::Clock::UseSystem(); }
    static void Later(int seconds) { engine::Clock::Advance(std::chrono::seconds(seconds)); }
    // Whether this opportunity asked the launcher (the count starts again at each ask).
    static bool Asks() {
        // Reads the count after the notice: zero means the launcher was asked, while a refused
        // opportunity leaves it above zero.
        AdsKit::AdsManager& ads = *AdsKit::AdsManager::Instance();
        ads.NotifyInterstitialPlacementOpportunity();
        return ads.InterstitialOpportunityCount() == 0;
    }
};

TEST_F(AdPacing, AFreshInstallWaitsSixtySecondsThenThirtyBetweenAsks) {
    EXPECT_FALSE(Asks());
    Later(59);
    EXPECT_FALSE(Asks());
    // The refusals at 0 s and 59 s were both counted; the one at 60 s then asks and clears the
    // count.
    EXPECT_EQ(AdsKit::AdsManager::Instance()->InterstitialOpportunityCount(), 2);
    Later(1);
    EXPECT_TRUE(Asks());
    // The default of 1 makes the check fail if nothing was stored.
    EXPECT_EQ(engine::Prefs::GetInt(AdsKit::AdsManager::firstInterstitial_keySave, 1), 0);
    Later(29);
    EXPECT_FALSE(Asks());
    Later(1);
    EXPECT_TRUE(Asks());
}

TEST_F(AdPacing, WithAFrequencyOfThreeTheThirdOpportunityAfterTheDelayAsks) {
    AdsKit::AdsManager::Instance()->interstitialFrequency = 3;
    // One second past the first delay, so the two refusals below come from the frequency and not
    // from the clock.
    Later(61);
    EXPECT_FALSE(Asks());
    EXPECT_FALSE(Asks());
    EXPECT_TRUE(Asks());
}

class RatePolicy : public CoilrunTest {
protected:
    RatePolicy() {
        engine::AppInfo::SetVersion("1.0");
        engine::AppInfo::SetPackageId("com.example.arcade");
        // With launching off, opened addresses are recorded for the tests and no browser starts.
        engine::UrlOpener::SetLaunchEnabled(false);
        engine::UrlOpener::ClearOpened();
        token_ = RateKit::SnakeRateManager::onAskToRate.AddListener(*services_, [this] { ++asks_; });
    }
    ~RatePolicy() override { RateKit::SnakeRateManager::onAskToRate.RemoveListener(token_); }
    static void Opportunity() { RateKit::SnakeRateManager::Instance()->NotifyRateOpportunity(); }
    // A tap on the middle of a star as it shows on the screen.
    void TapStar(int n) {
        engine::Object* star = Find("Canvas/SafeArea/Rate/RatePopUp/Card/Stars/Star" + std::to_string(n));
        ASSERT_NE(star, nullptr);
        // The tap goes through the star's real place on the screen, so a star that is covered or
        // misplaced fails the test.
        const engine::Rect at = engine::ui::RequireRect(*star).ScreenRect();
        const glm::vec2 centre = (at.Min() + at.Max()) * 0.5f;
        Down(centre);
        Up(centre);
    }
    int asks_ = 0;
    int token_ = 0;
};

TEST_F(RatePolicy, TheTenthOpportunityOfAVersionAsksOnceAndAnUpdateStartsTheCountAgain) {
    for (int i = 0; i < 9; ++i) Opportunity();
    EXPECT_EQ(asks_, 0);
    Opportunity();
    EXPECT_EQ(asks_, 1);
    // Twice the number needed for a prompt, yet the same version must not ask again.
    for (int i = 0; i < 20; ++i) Opportunity();
    EXPECT_EQ(asks_, 1) << "asked once in this version";
    engine::AppInfo::SetVersion("1.1");
    for (int i = 0; i < 10; ++i) Opportunity();
    EXPECT_EQ(asks_, 2);
    // The version changes again below, so only the stored rating can hold back a prompt over 30
    // opportunities.
    RateKit::SnakeRateManager::SetAlreadyRated(true);
    engine::AppInfo::SetVersion("2.0");
    for (int i = 0; i < 30; ++i) Opportunity();
    EXPECT_EQ(asks_, 2) << "a rating keeps the prompt away for good";
}

TEST_F(RatePolicy, TappingTheFourthStarClosesThePopUpAndOpensTheStorePage) {
    // Makes a single opportunity enough, in place of the usual ten.
    RateKit::SnakeRateManager::Instance()->debug_forceCanRate = true;
    Opportunity();
    Step();
    ASSERT_TRUE(IsShown("Canvas/SafeArea/Rate/RatePopUp"));
    // Passes if the click is refused, or if it is taken and the pop-up stays up.
    EXPECT_FALSE(Click("CloseRate") && !IsShown("Canvas/SafeArea/Rate/RatePopUp")) << "locked for 2 s";
    TapStar(4);
    // The first choice stands: the count below stays at 4.
    TapStar(2);  // one choice a showing
    EXPECT_EQ(Find("Canvas/SafeArea/Rate/RatePopUp/Card/Stars")->GetComponent<GameFramework::SimpleGame::Rate::Stars>()->SelectStarsCount(), 4);
    // The pop-up closes a moment after the choice, so the result is read after this wait.
    RunSeconds(0.6f);
    EXPECT_FALSE(IsShown("Canvas/SafeArea/Rate/RatePopUp"));
    ASSERT_EQ(engine::UrlOpener::Opened().size(), 1u);
    const std::string& url = engine::UrlOpener::Opened().front();
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_NE(url.find("/store/apps/details?id=com.example.arcade"), std::string::npos) << url;
    EXPECT_TRUE(RateKit::SnakeRateManager::AlreadyRated());
}

TEST_F(RatePolicy, ThreeStarsOnlyCloseThePopUp) {
    RateKit::SnakeRateManager::Instance()->debug_forceCanRate = true;
    Opportunity();
    Step();
    TapStar(3);
    RunSeconds(0.6f);
    EXPECT_FALSE(IsShown("Canvas/SafeArea/Rate/RatePopUp"));
    EXPECT_TRUE(engine::UrlOpener::Opened().empty());
    // A low rating is not stored as rated, unlike the four stars above.
    EXPECT_FALSE(RateKit::SnakeRateManager::AlreadyRated());
}

TEST_F(CoilrunTest, EveryGameOverCountsAGamePlayedAndTheSecondNamesItsMilestone) {
    TenjinKit::TenjinManager* tenjin = Find("Game")->GetComponent<TenjinKit::TenjinManager>();
    Game::Instance()->GameOver();
    EXPECT_EQ(TenjinKit::TenjinManager::GamePlayedCount(), 1);
    EXPECT_EQ(tenjin->LastMilestone(), "");
    // A game over is not told again while one is in force, so it is cancelled before the second
    // can count.
    Game::Instance()->CancelGameOver();
    Game::Instance()->GameOver();
    EXPECT_EQ(tenjin->LastMilestone(), "2_games_played");
    EXPECT_TRUE(tenjin->ApiKey().empty()) << "no key is built in";
}

TEST_F(CoilrunTest, TheAttributionKeysComeFromTheSettingsAndNeverReachTheLog) {
    // Set before the restart, because the manager of the rebuilt scene is the one that must pick
    // it up.
    engine::Settings::Set(TenjinKit::TenjinManager::kKeySetting, "K3Y-FROM-SETTINGS");
    capture_.Clear();
    Game::Instance()->Restart();
    Step(2);
    // Looked up after the restart, since the component found earlier would belong to the old
    // scene.
    TenjinKit::TenjinManager* tenjin = Find("Game")->GetComponent<TenjinKit::TenjinManager>();
    EXPECT_EQ(tenjin->ApiKey(), "K3Y-FROM-SETTINGS");
    Game::Instance()->GameOver();
    // The capture was cleared before the restart, so this covers both the loading of the key and
    // the game over.
    EXPECT_FALSE(capture_.Contains("K3Y-FROM-SETTINGS"));
    // Settings outlive the scene, so the test key is removed for the tests that follow.
    engine::Settings::Reset();
}

}  // namespace
}  // namespace coilrun::test
