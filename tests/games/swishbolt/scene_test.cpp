/*
 * Checks the game's scene as a whole after the launcher's entry has loaded it: the render size,
 * the way in and back out, the hoop pools, the settings, the sign-in to game services and the
 * clean end of a run. The scene is already up when a test body starts, so a test that needs other
 * start-up conditions changes the shared state and then repeats the start-up step by hand.
 * Settings and game services are static state, so the tests that alter them reset them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "engine/platform/game_services.h"
#include "engine/render/screen.h"
#include "games/swishbolt/modes/normal_game_mode.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/rules/hoop.h"
#include "games/swishbolt/rules/hoops_manager.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "games/swishbolt/services/ad_manager.h"
#include "games/swishbolt/services/game_center_wrapper.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"
#include "swishbolt_fixture.h"

namespace swishbolt::test {
namespace {

class SceneTest : public SwishboltTest {};

// The fixture's window is 450 by 800, so the width comes to 292 (292.5 floored). Leaving for
// "Boot" must restore 450 before the second visit. If the second visit scaled the already reduced
// width, it would come to 189 instead of 292.
TEST_F(SceneTest, RendersAtSixtyFivePercentOfTheDisplayAndGivesItBackOnLeaving) {
    EXPECT_EQ(engine::Screen::Width(), static_cast<int>(std::floor(450 * 0.65f)));
    EXPECT_EQ(engine::Screen::Height(), static_cast<int>(std::floor(800 * 0.65f)));
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    EXPECT_EQ(engine::Screen::TargetFrameRate(), 60);
    engine::SceneManager::LoadScene("Boot");
    Step(2);
    EXPECT_EQ(engine::Screen::Width(), 450);
    launcher::MainAll::PlaySwishbolt();
    Step(2);
    EXPECT_EQ(engine::Screen::Width(), static_cast<int>(std::floor(450 * 0.65f))) << "visits never compound";
}

TEST_F(SceneTest, TheLauncherEntryOpensThisSceneAndItsContinueEntryIsSafeWithoutAnOffer) {
    const launcher::GameEntry* entry = launcher::GameRegistry::Find(launcher::MainAll::kPlaySwishbolt);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->scene, "Scene");
    ASSERT_TRUE(entry->continueEntry);
    // Called while no continue is on offer: the entry must log a warning and leave the game
    // without a current mode.
    entry->continueEntry();
    EXPECT_FALSE(Manager().CurrentGameMode());
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "no continue was offered"));
}

TEST_F(SceneTest, HoldsTheCourtThePoolsAndTheWayBack) {
    EXPECT_EQ(Hoops().LeftPool().size(), 4u);
    EXPECT_TRUE(Find("Canvas/Home/BackMMHolder/BackMM"));
    EXPECT_TRUE(Find("Main Camera"));
    EXPECT_TRUE(Manager().NormalGameMode());
    EXPECT_FALSE(Manager().NormalGameMode()->object().ActiveSelf()) << "the default mode waits inactive";
}

TEST_F(SceneTest, BackMMReturnsToTheLauncher) {
    // An empty scene is registered under this name so that the button's load has a target in the
    // test.
    engine::SceneList::Add("LoadingBackMM", [] {});
    ASSERT_TRUE(Click("BackMM"));
    Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingBackMM");
}

TEST_F(SceneTest, AdvertisingKeysAreSettingsAndEmptyByDefault) {
    EXPECT_EQ(AdManager::IosKey(), "");
    engine::Settings::Set(AdManager::kIosKeySetting, "abc");
    EXPECT_EQ(AdManager::IosKey(), "abc");
    // Puts the settings back so that the key does not stay set for later tests.
    engine::Settings::Reset();
    EXPECT_TRUE(AdManager::HasRewardedVideoReady());
}

TEST_F(SceneTest, GameServiceSignInFailureLeavesTheLeaderboardButtonInert) {
    EXPECT_FALSE(GameCenterWrapper::Instance()->IsInitialized());
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "Failed to authenticate"));
    // Drops the calls recorded during the failed sign-in, so the empty list below speaks for the
    // click alone.
    engine::GameServices::Reset();
    ASSERT_TRUE(Click("Leaderboard"));
    EXPECT_TRUE(engine::GameServices::Calls().empty());
}

TEST_F(SceneTest, GameServiceSignInOnlineOpensTheLeaderboard) {
    engine::GameServices::Reset();
    engine::GameServices::SetOnline(true);
    // The scene has already tried to sign in while offline, so the start step is repeated now that
    // the services are online.
    GameCenterWrapper::Instance()->OnStart();
    EXPECT_TRUE(GameCenterWrapper::Instance()->IsInitialized());
    ASSERT_TRUE(Click("Leaderboard"));
    ASSERT_FALSE(engine::GameServices::Calls().empty());
    EXPECT_EQ(engine::GameServices::Calls().back().kind, engine::GameServiceCallKind::ShowLeaderboard);
    engine::GameServices::Reset();
}

TEST_F(SceneTest, NothingOfAModeRunsAfterItIsTakenOutOfPlay) {
    StartGame();
    Basket(false);
    // Calls the manager directly because Basket would run half a second of frames, enough for the
    // delayed hoop and pop-up to arrive before the run ends.
    Manager().OnBallEnterHoop(Mode().CurrentBall(), Mode().CurrentHoop(), true);
    // The run ends within the 0.3 s before the next hoop and the pop-up: neither may come later.
    Manager().GameOver();
    ASSERT_FALSE(Manager().CurrentGameMode());
    RunSeconds(1);
    EXPECT_TRUE(Ui().PerfectStrings().empty());
    int inPlay = 0;
    for (auto* pool : {&Hoops().LeftPool(), &Hoops().RightPool()})
        for (auto& h : *pool)
            if (h->IsHoopActive()) ++inPlay;
    EXPECT_EQ(inPlay, 0);
    EXPECT_FALSE(Mode().CurrentBall());
}

}  // namespace
}  // namespace swishbolt::test
