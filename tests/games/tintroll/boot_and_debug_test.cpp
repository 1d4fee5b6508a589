// The boot scene's first-launch wait, the campaign theme lookup, the tester's menu and the debug
// buttons.

#include <gtest/gtest.h>

#include "tintroll_fixture.h"

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "games/tintroll/boot/start_scene_manager.h"
#include "games/tintroll/boot/u_test_menu.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/scene/start_scene_build.h"

namespace tintroll::test {
namespace {

class BootTest : public TintrollTest {
protected:
    // Loads the boot scene and gives it two frames to come up. The result is null when the scene
    // holds no manager; otherwise it is the first one found.
    StartSceneManager* Boot() {
        engine::SceneManager::LoadScene(kStartScene);
        Step(2);
        return engine::FindObjectsOfType<StartSceneManager>().empty() ? nullptr
                                                                      : engine::FindObjectsOfType<StartSceneManager>()[0];
    }
};

TEST_F(BootTest, TheFirstLaunchWaitsASecondForCampaignDataAndTheNextOpensAtOnce) {
    StartSceneManager* boot = Boot();
    ASSERT_NE(boot, nullptr);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kStartScene);
    EXPECT_TRUE(boot->loadingObject->ActiveSelf());
    // The wait lasts about a second: after 0.8 nothing has been ordered yet, and after 0.8 + 0.4 =
    // 1.2 the game scene is open. The wait is then recorded in the account, which is why the
    // second boot below orders the scene without waiting.
    RunSeconds(0.8f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kStartScene);
    EXPECT_FALSE(boot->SceneLoadOrdered());
    RunSeconds(0.4f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), WorldManager::kGameScene);
    EXPECT_TRUE(Account().AppsflyerWaitLaunchPerformed().Value());
    // Boot returns the first manager it finds, so the one from the first launch has to go before
    // the scene is loaded again; the frame after it lets the destruction take effect.
    engine::Destroy(&boot->object());
    Step();

    boot = Boot();
    ASSERT_NE(boot, nullptr);
    EXPECT_TRUE(boot->SceneLoadOrdered());
    Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), WorldManager::kGameScene);
}

TEST_F(BootTest, CampaignDataOpensTheSceneOnceAndLateDataChangesNothing) {
    StartSceneManager* boot = Boot();
    boot->OnAppsflyerReceivedData({{"APPSFLYER_THEME_ID_PLACEHOLDER", "x_A_"}});
    EXPECT_TRUE(boot->SceneLoadOrdered());
    Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), WorldManager::kGameScene);
    boot->OnAppsflyerReceivedData({});
    // Running 1.5 seconds goes past the one second wait, so a timer still pending after the data
    // arrived would show here as a second scene load.
    RunSeconds(1.5f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), WorldManager::kGameScene);
}

TEST(CampaignTheme, TheLastMarkerTheIdContainsElseTheDefault) {
    StartSceneManager boot;
    // An id holding both markers gives B_, the later of the two. Without a marker the two lookups
    // part: the game theme falls back to the default, while the ad theme is the id itself.
    boot.themeIdValues = {"A_", "B_"};
    EXPECT_EQ(boot.GetGameThemeFromId("x_A_B_"), "B_");
    EXPECT_EQ(boot.GetGameThemeFromId("x_A_"), "A_");
    EXPECT_EQ(boot.GetGameThemeFromId("plain"), StartSceneManager::kDefaultGameTheme);
    EXPECT_EQ(boot.GetAdThemeFromId("plain"), "plain");
    EXPECT_EQ(boot.GetAdThemeFromId("x_A_B_"), "B_");
}

class TestMenuTest : public TintrollTest {
protected:
    // Loads the menu scene afresh on each call, so the fields show the profile and configuration
    // as they are now. A reference from an earlier call should not be used after the next one.
    UTestMenu& Menu() {
        engine::SceneManager::LoadScene(UTestMenu::kTestMenuScene);
        Step(2);
        return *engine::FindObjectsOfType<UTestMenu>().at(0);
    }
    // Only fills in the text; the numbers are read when the start button is pressed.
    void Fill(UTestMenu& menu, const char* level, const char* paint, const char* collision) {
        menu.targetLevelInputField->SetText(level);
        menu.paintTileHapticPowerInputField->SetText(paint);
        menu.collisionHapticPowerInputField->SetText(collision);
    }
};

TEST_F(TestMenuTest, ShowsTheStoredLevelAndTheConfigurationAndStartsAtTheLevelEntered) {
    Account().CurrentLevel().SetValue(6);
    UTestMenu& menu = Menu();
    // The account counts levels from 0 and the field from 1, so a stored 6 shows as 7. The way
    // back is the same: the 12 entered below is read from the world as level 12 in human counting.
    EXPECT_EQ(menu.targetLevelInputField->GetText(), "7");
    EXPECT_EQ(menu.paintTileHapticPowerInputField->GetText(), std::to_string(Config().PaintTileHapticPower));
    Fill(menu, "12", "4", "3");
    menu.paintTileAnimation->SetIsOn(true);
    ASSERT_TRUE(Click("StartGame"));
    Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), WorldManager::kGameScene);
    EXPECT_EQ(World().CurrentLevelNumHuman(), 12);
    EXPECT_EQ(Config().PaintTileHapticPower, 4);
    EXPECT_EQ(Config().CollisionHapticPower, 3);
    EXPECT_TRUE(Config().PaintTileAnimationEnabled);
}

TEST_F(TestMenuTest, AFieldThatIsNoWholeNumberChangesNothingAndTheGameStillStarts) {
    Account().CurrentLevel().SetValue(6);
    const int paint = Config().PaintTileHapticPower;
    UTestMenu& menu = Menu();
    // The field itself keeps only digits and a sign: what is left can still be no number.
    for (const char* bad : {"", "-"}) {
        // The level field holds a valid 9, which would be stored as 8. That the account still says
        // 6 shows that one unreadable field holds back the others too. Both starts happen before
        // the Step that opens the game scene, so the menu still stands for the second round.
        Fill(menu, "9", bad, "1");
        menu.OnStartButtonClick();
    }
    Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), WorldManager::kGameScene);
    EXPECT_EQ(Account().CurrentLevel().Value(), 6);
    EXPECT_EQ(Config().PaintTileHapticPower, paint);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "UTestMenu"));
}

TEST_F(TestMenuTest, ALevelBelowOneStartsAtLevelOne) {
    UTestMenu& menu = Menu();
    Fill(menu, "-3", "1", "1");
    menu.OnStartButtonClick();
    Step(2);
    EXPECT_EQ(Account().CurrentLevel().Value(), 0);
    // The first start has left the menu, so it is loaded again. Entering 0 would give a stored
    // level of -1, and like -3 it has to end at 0.
    Fill(Menu(), "0", "1", "1");
    engine::FindObjectsOfType<UTestMenu>().at(0)->OnStartButtonClick();
    Step(2);
    EXPECT_EQ(Account().CurrentLevel().Value(), 0);
}

TEST_F(TestMenuTest, ResetPutsTheProfileBackAndTheFieldsFollow) {
    Account().CurrentLevel().SetValue(20);
    UTestMenu& menu = Menu();
    ASSERT_TRUE(Click("ResetAll"));
    EXPECT_EQ(Account().CurrentLevel().Value(), 0);
    // The stored 0 shows as 1 in the same menu, without the scene being loaded again.
    EXPECT_EQ(menu.targetLevelInputField->GetText(), "1");
}

TEST(DebugMenuNumbers, OnlyWholeDecimalNumbersRead) {
    // The whole text has to be a number: 1.5 and 3x are not cut short to 1 and 3, and a leading
    // space is refused although a plus sign is not. 99999999999 is refused because it does not fit
    // an int, whose largest value is 2147483647.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"12", 12}, {"-3", -3}, {"+4", 4}, {"0", 0}, {"", std::nullopt}, {"1.5", std::nullopt},
        {" 7", std::nullopt}, {"99999999999", std::nullopt}, {"3x", std::nullopt}};
    for (const auto& [text, value] : cases) EXPECT_EQ(UTestMenu::WholeNumber(text), value) << text;
}

TEST_F(TintrollTest, TheDebugButtonsShowOnlyInDebugBuilds) {
    // The expectations follow the kind of build, so the test holds in both. The tester's menu has
    // a second way in, through the configuration, and a release build ends the test before the
    // click.
    const bool debug = engine::Application::IsDebugBuild();
    EXPECT_EQ(IsShown("Canvas/SafeArea/DebugNextLevel"), debug);
    EXPECT_EQ(IsShown("Canvas/SafeArea/TestMenu"), debug || Config().DebugEnabledInReleaseMode);
    if (!debug) return;
    ASSERT_TRUE(Click("DebugNextLevel"));
    EXPECT_TRUE(World().IsGameWin());
}

}  // namespace
}  // namespace tintroll::test
