// The start-up road (splash, loading screen, menu), the road back to the menu, and the shell's
// small components.

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/platform/app_task.h"
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/slider.h"
#include "launcher/scenes/launcher_scenes.h"
#include "launcher/scenes/loading_back_mm.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/inter_my_ads.h"
#include "launcher/services/main_all.h"
#include "launcher/services/my_ads.h"
#include "launcher/services/my_rate.h"
#include "launcher/services/my_tip_view.h"
#include "launcher/services/services.h"
#include "launcher_fixture.h"

namespace launcher::test {
namespace {

// Starts at scene 0, which the first test finds to be the splash, with Swishbolt as the one game
// built. A load asked for during a frame has taken effect by the time Frames returns, so the tests
// can count to the exact frame of each hand-over.
class LaunchRoad : public LauncherTest {
protected:
    LaunchRoad() {
        RegisterScenes({MainAll::kPlaySwishbolt});
        rt_.Start(0);
    }
    // With frames of kDt: the splash hands over at the end of frame 32 (4 s), the loading screen
    // at the end of frame 72 (its 40th frame, 5 s).
    static constexpr int kSplashFrames = 32;
    static constexpr int kLoadingFrames = 40;
};

// Each hand-over is pinned from both sides: after 31 frames the splash still stands and the 32nd
// replaces it; 39 more change nothing and the 40th opens the menu. A delay that is off by one
// frame either way fails here.
TEST_F(LaunchRoad, FreshInstallGoesFromTheSplashThroughLoadingToTheMenuWithoutTheOffer) {
    EXPECT_EQ(ActiveScene(), kSplashScene);
    EXPECT_TRUE(Services::Exist());
    Frames(kSplashFrames - 1);
    EXPECT_EQ(ActiveScene(), kSplashScene);
    Frames(1);
    EXPECT_EQ(ActiveScene(), kLoadingScene);
    Frames(kLoadingFrames - 1);
    EXPECT_EQ(ActiveScene(), kLoadingScene);
    // The key is still missing at frame 71; the hand-over frame stores the 0 from which the
    // second-launch test below starts.
    EXPECT_EQ(engine::Prefs::HasKey(AdsAll::kFirstTimeToPlayKey), false);
    Frames(1);
    EXPECT_EQ(ActiveScene(), kMenuScene);
    EXPECT_FALSE(IsShown("InterMyAds"));
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::Prefs::GetInt(AdsAll::kFirstTimeToPlayKey, -1), 0);
    // The menu's panel comes one frame after the hand-over.
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, false, false}));
    Frames(1);
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, false, true}));
}

TEST_F(LaunchRoad, TheServiceObjectsOfTheStartUpScenesSurviveEveryLoad) {
    AdsAll* facade = AdsAll::Instance();
    MyAds* promotion = MyAds::Instance();
    ASSERT_NE(facade, nullptr);
    // The extra frame past the hand-over lets the menu run once before its button is clicked.
    Frames(kSplashFrames + kLoadingFrames + 1);
    ASSERT_EQ(ActiveScene(), kMenuScene);
    ASSERT_TRUE(Click(MainAll::EntryName(MainAll::kPlaySwishbolt)));
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Stub1");
    EXPECT_EQ(AdsAll::Instance(), facade);
    EXPECT_EQ(MyAds::Instance(), promotion);
    EXPECT_TRUE(facade->object().ActiveInHierarchy());
}

TEST_F(LaunchRoad, ALaterRatePromptLeavesTheFirstRegisteredWhileALaterToastTakesOver) {
    MyRate* prompt = MyRate::Instance();
    ASSERT_NE(prompt, nullptr);
    ASSERT_NE(MyTipView::Instance(), nullptr);
    // Held through a Ref, which tests false once its component is gone, so the check after the
    // frame shows that the newcomer was not destroyed for being second.
    engine::Ref<MyRate> laterPrompt(engine::Object::Create("LaterRate")->AddComponent<MyRate>());
    MyTipView* laterToast = engine::Object::Create("LaterTip")->AddComponent<MyTipView>();
    Frames(1);
    EXPECT_EQ(MyRate::GetInstance(), prompt);
    EXPECT_TRUE(laterPrompt) << "the later prompt runs on unregistered";
    EXPECT_EQ(MyTipView::Instance(), laterToast);
}

// The key is written before any frame runs, well ahead of the loading screen's hand-over. The
// fixture's list address refuses the download, so there is no offer to show and the index is -1.
TEST_F(LaunchRoad, ASecondLaunchWithNoListAsksForTheOfferAndStillOpensTheMenu) {
    engine::Prefs::SetInt(AdsAll::kFirstTimeToPlayKey, 0);
    Frames(kSplashFrames + kLoadingFrames);
    EXPECT_EQ(ActiveScene(), kMenuScene);
    EXPECT_FALSE(IsShown("InterMyAds"));
    EXPECT_EQ(InterMyAds::GetInstance()->IndexAds(), -1);
}

// Opens the back screen directly, with no game before it. The constructor's one frame already
// counts towards the screen's time: a test body begins at 0.125 s, so Frames(23) brings it to 24 *
// 0.125 = 3 s.
class BackRoad : public LauncherTest {
protected:
    BackRoad() {
        RegisterScenes({MainAll::kPlayTintrollBall});
        rt_.Start(kBackScene);
        Frames(1);
        screen_ = engine::FindObjectOfType<LoadingBackMM>();
    }
    engine::Ref<LoadingBackMM> screen_;
};

TEST_F(BackRoad, ATouchBeforeThreeSecondsDoesNothing) {
    ASSERT_TRUE(screen_);
    Frames(22);  // 23 frames: 2.875 s
    screen_->Close();
    Frames(1);
    EXPECT_EQ(ActiveScene(), kBackScene);
}

// The touch limit and the flag differ by one frame: at exactly 3 s a click is accepted while IsOK
// is still false. Flag and label turn at the next frame, 3.125 s, as the following test shows.
TEST_F(BackRoad, AtThreeSecondsATouchIsTakenThoughTheLabelStillSaysLoading) {
    ASSERT_TRUE(screen_);
    Frames(23);  // 24 frames: 3 s exactly
    EXPECT_EQ(screen_->CurrentTime(), 3.0f);
    EXPECT_EQ(screen_->LabelText(), LoadingBackMM::kLoadingText);
    EXPECT_FALSE(screen_->IsOK());
    ASSERT_TRUE(Click("TouchToContinue"));
    // The menu's panel shows at once, before the menu itself.
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, false, true}));
    Frames(1);
    EXPECT_EQ(ActiveScene(), kMenuScene);
}

TEST_F(BackRoad, AfterThreeSecondsTheScreenAsksForATouchAndTheCountStopsAtEight) {
    ASSERT_TRUE(screen_);
    auto* slider = engine::FindObjectOfType<engine::ui::Slider>();
    ASSERT_NE(slider, nullptr);
    Frames(23);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    Frames(1);
    EXPECT_EQ(screen_->LabelText(), LoadingBackMM::kTouchText);
    EXPECT_TRUE(screen_->IsOK());
    EXPECT_FALSE(slider->object().ActiveSelf());
    // Another 100 frames would take 3.125 s to 15.625 s, but the count holds at 8, and without a
    // touch the screen stays open.
    Frames(100);
    EXPECT_EQ(screen_->CurrentTime(), 8.0f);
    EXPECT_EQ(ActiveScene(), kBackScene);
}

TEST_F(BackRoad, AGameLeftPausedDoesNotStallTheScreen) {
    engine::Time::SetTimeScale(0);
    MainAll::BackMM();
    Frames(1);
    // BackMM itself leaves the time scale alone, so the 1 found here comes with the switch to the
    // new screen.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // The back scene was loaded anew, so the screen has to be looked up again. The new one has not
    // counted a frame yet, which is why 3 s takes 24 frames here and not 23.
    screen_ = engine::FindObjectOfType<LoadingBackMM>();
    ASSERT_TRUE(screen_);
    Frames(24);
    EXPECT_EQ(screen_->CurrentTime(), 3.0f);
}

TEST_F(BackRoad, MainSceneTakesTheLaunchersBackRoad) {
    MainAll::PlayTintrollBallp();
    Frames(1);
    ASSERT_EQ(ActiveScene(), "Stub5");
    engine::Object* data = engine::Object::Create("_DataManager");
    // Kept across loads, so that a scene change alone cannot remove it and its absence at the end
    // proves the back action's clean-up.
    engine::DontDestroyOnLoad(data);
    engine::Input::SetMultiTouchEnabled(false);
    engine::SceneManager::LoadScene(kMainScene);
    Frames(1);
    EXPECT_EQ(ActiveScene(), kMainScene);
    // This frame carries MainScene on to the back screen with nothing clicked, and the back action
    // has run once on the way.
    Frames(1);
    EXPECT_EQ(ActiveScene(), kBackScene);
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
    EXPECT_EQ(engine::FindObject("_DataManager"), nullptr);
    EXPECT_EQ(Game(MainAll::kPlayTintrollBall).cleanups, 1);
}

// The game scene is the first one opened, so neither the splash nor the menu has run. The stub's
// scene builder notes whether the services existed before it makes its own objects.
TEST_F(LauncherTest, AGameSceneOpenedDirectlyFindsTheServicesBuiltFirst) {
    RegisterScenes({MainAll::kPlayFloatara});
    ASSERT_TRUE(rt_.Start("Stub4"));
    EXPECT_TRUE(Game(MainAll::kPlayFloatara).servicesBeforeScene);
    Frames(2);
    EXPECT_NE(AdsAll::Instance(), nullptr);
    EXPECT_NE(MyAds::Instance(), nullptr);
}

TEST_F(LauncherTest, TheBackKeyInTheMenuSendsTheAppToTheBackground) {
    RegisterScenes();
    rt_.Start(kMenuScene);
    Frames(1);
    // Press and release fall in separate frames and still count as one request to go to the
    // background.
    engine::Input::PushKey("Escape", true);
    Frames(1);
    engine::Input::PushKey("Escape", false);
    Frames(1);
    EXPECT_EQ(engine::AppTask::MoveToBackCalls(), 1);
    EXPECT_TRUE(log_.Contains("ApplicationQuitOnBackButton : Quit"));
    EXPECT_EQ(ActiveScene(), kMenuScene);
}

TEST_F(LauncherTest, TheFrameRateOverlayRemovesItself) {
    RegisterScenes();
    rt_.Start(kSplashScene);
    Frames(1);
    EXPECT_EQ(engine::FindObject("HUDFps"), nullptr);
}

}  // namespace
}  // namespace launcher::test
