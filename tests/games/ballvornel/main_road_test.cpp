// The play state machine on the scene: start level, the hint, clear and death, the result screen,
// next, retry, continue after a paid video, and the interstitial pacing.

#include <chrono>

#include "ballvornel_fixture.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "games/ballvornel/ballvornel.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/play/game_content.h"
#include "games/ballvornel/play/game_logic_separated.h"
#include "games/ballvornel/screens/continue_panel.h"
#include "games/ballvornel/screens/hud.h"
#include "games/ballvornel/screens/result_control.h"
#include "games/ballvornel/stage/stage.h"
#include "launcher/services/ads_pump.h"

namespace ballvornel::test {
namespace {

using State = GameLogicSeparated::GameState;

std::string TextAt(engine::Object* o) {
    auto* text = o ? o->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->GetText() : "<none>";
}

class MainRoadTest : public BallVornelTest {
protected:
    using BallVornelTest::BallVornelTest;
    std::string Text(const std::string& path) const { return TextAt(Find(path)); }
    // Moves the clock without running a frame, so time passes for the timestamps while play stands
    // still.
    void Advance(std::chrono::seconds by) { engine::Clock::Advance(by); }
};

TEST_F(MainRoadTest, AFirstVisitStartsAtLevelOneAndWaits) {
    EXPECT_EQ(Logic().TempLevel(), 1);
    EXPECT_EQ(Logic().State(), State::WaitingToStart);
    EXPECT_TRUE(IsShown("Canvas/IdleUI"));
    EXPECT_FALSE(IsShown("ResultCanvas/Result"));
    EXPECT_EQ(Text("Canvas/Hud/SafeArea/ProgressGauge/Level"), "1");
    EXPECT_EQ(Text("Canvas/Hud/SafeArea/ProgressGauge/NextLevel"), "2");
}

class StoredLevelTest : public MainRoadTest {
protected:
    // The argument is the level preference that the fixture stores before play begins.
    StoredLevelTest() : MainRoadTest(27) {}
};

TEST_F(StoredLevelTest, TheStoredLevelIsWherePlayResumes) {
    EXPECT_EQ(Logic().TempLevel(), 27);
    EXPECT_EQ(UserDataUtil::GetCurrentLevel(), 27) << "the reached level agrees with the stored one";
}

class MapLevelTest : public MainRoadTest {
protected:
    // The first number is the stored level, the second the level picked on the map.
    MapLevelTest() : MainRoadTest(27, 5) {}
};

TEST_F(MapLevelTest, TheLevelPickedOnTheMapWinsOverTheStoredOne) {
    EXPECT_EQ(Logic().TempLevel(), 5);
}

// What the level preference holds, the level play starts at and the level counted as reached. A clear
// of level 999 stores 1000, which still marks 999 as cleared.
struct Stored {
    // The start level is held within 1 to 999, but the reached level within 1 to 1000, because
    // 1000 is how a cleared level 999 is remembered.
    int stored, start, reached;
};

class OutOfRangeLevelTest : public MainRoadTest, public ::testing::WithParamInterface<Stored> {
protected:
    // GetParam can be used in the constructor because gtest sets the parameter before it creates
    // the fixture.
    OutOfRangeLevelTest() : MainRoadTest(GetParam().stored) {}
};

TEST_P(OutOfRangeLevelTest, TheStoredLevelIsReadWithinTheLevelsThatExist) {
    EXPECT_EQ(Logic().TempLevel(), GetParam().start);
    EXPECT_EQ(UserDataUtil::GetCurrentLevel(), GetParam().reached);
    EXPECT_EQ(Logic().State(), State::WaitingToStart);
    // Level 999 has no level after it, so the gauge leaves the next label empty instead of showing
    // 1000.
    if (GetParam().start == 999) {
        EXPECT_EQ(Text("Canvas/Hud/SafeArea/ProgressGauge/NextLevel"), "");
    }
}

// The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int before the
// minus sign is applied.
INSTANTIATE_TEST_SUITE_P(Stored, OutOfRangeLevelTest,
                         ::testing::Values(Stored{1000, 999, 1000}, Stored{5000, 999, 1000},
                                           Stored{2147483647, 999, 1000}, Stored{-3, 1, 1},
                                           Stored{-2147483647 - 1, 1, 1}));

TEST_F(MainRoadTest, TheHintFadesInTwoSecondsIntoTheWaitAndOutAtTheStart) {
    auto* hud = Content().hud.get();
    // Stops just short of the two seconds; the next 0.2 s crosses them, and another 0.6 s is
    // enough for the fade to finish.
    RunSeconds(1.9f);
    EXPECT_EQ(Text("Canvas/Hud/SafeArea/txtNotification"), "");
    RunSeconds(0.2f);
    EXPECT_EQ(Text("Canvas/Hud/SafeArea/txtNotification"), GameLogicSeparated::kHint);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(hud->NotificationAlpha(), 1);
    StartPlay();
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(hud->NotificationAlpha(), 0);
    EXPECT_FALSE(IsShown("Canvas/IdleUI"));
}

TEST_F(MainRoadTest, AClearStoresTheNextLevelAndOpensTheResultAfterATenthOfASecond) {
    StartPlay();
    int shapes = CurrentStage()->GetShapeNum();
    // Drop through the goals frame by frame, to stop on the frame that notices the clear.
    for (int frame = 0; frame < 600 && Logic().State() == State::Playing; ++frame) {
        // Drops the ball only while the stage is idle, so it is not put back above a goal in the
        // middle of a transition.
        if (CurrentStage()->TransitionState() == Stage::State::Idle) DropIntoGoal();
        Step();
    }
    ASSERT_EQ(Logic().State(), State::Clear);
    // The wait counts each frame's time after looking at it: frames of 0.03 s count 0.03, 0.06, 0.09
    // and 0.12, so the result opens on the fifth frame, the first to see more than 0.1 s counted.
    int frames = 0;
    while (Logic().State() == State::Clear && frames < 20) {
        rt_.RunFrames(1, 0.03f);
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    ASSERT_EQ(Logic().State(), State::Result);
    EXPECT_TRUE(Logic().Cleared());
    // The next level is already stored when the result opens, before btnNext is clicked, so
    // leaving the game here would not lose the clear.
    EXPECT_EQ(engine::Prefs::GetInt(UserDataUtil::kLevelKey), 2);
    EXPECT_EQ(UserDataUtil::GetCurrentLevel(), 2);
    EXPECT_EQ(UserDataUtil::GetScore(), shapes);
    EXPECT_FALSE(IsShown("Canvas/Hud"));
    // The completion line appears some time after the result does, so the test waits before
    // reading it.
    RunSeconds(0.6f);
    EXPECT_EQ(Text("ResultCanvas/Result/PanelB/Progress"), "100% COMPLETED");
    // A clear has nothing to continue, so the buttons show at once. After a loss they stay hidden
    // until the continue offer is closed.
    EXPECT_FALSE(IsShown("ResultCanvas/Result/ContinuePanel"));
    EXPECT_TRUE(IsShown("ResultCanvas/Result/Ui/Buttons/btnNext"));
    ASSERT_TRUE(Click("btnNext"));
    EXPECT_EQ(Logic().TempLevel(), 2);
    EXPECT_EQ(Logic().State(), State::WaitingToStart);
    EXPECT_EQ(UserDataUtil::GetScore(), shapes) << "the score runs on after a clear";
}

TEST_F(MainRoadTest, ALossOffersAContinueThenRetryRebuildsTheSameLevel) {
    StartPlay();
    LoseBall();
    ASSERT_EQ(Logic().State(), State::Dead);
    // Long enough to pass the wait of a tenth of a second between the death and the result.
    RunSeconds(0.2f);
    ASSERT_EQ(Logic().State(), State::Result);
    EXPECT_EQ(UserDataUtil::GetScore(), 0);
    RunSeconds(0.6f);
    // The expected text comes from CompletionLine itself, so this checks the numbers handed to it:
    // no shape passed, out of all the shapes in the stage.
    EXPECT_EQ(Text("ResultCanvas/Result/PanelB/Progress"), CompletionLine(0, CurrentStage()->GetShapeNum()));
    EXPECT_TRUE(IsShown("ResultCanvas/Result/ContinuePanel"));
    EXPECT_FALSE(IsShown("ResultCanvas/Result/Ui/Buttons"));
    ASSERT_TRUE(Click("btnClose"));
    // The buttons replace the closed offer on the next frame, not inside the click.
    Step();
    EXPECT_TRUE(IsShown("ResultCanvas/Result/Ui/Buttons"));
    EXPECT_FALSE(IsShown("ResultCanvas/Result/Ui/Buttons/btnNext")) << "level 2 is still locked";
    ASSERT_TRUE(Click("btnRetry"));
    EXPECT_EQ(Logic().TempLevel(), 1);
    EXPECT_EQ(Logic().State(), State::WaitingToStart);
}

TEST_F(MainRoadTest, APaidVideoContinuesFromTheShapeOfTheDeathWithTheScoreAndGems) {
    StartPlay();
    DropIntoGoal();
    // Gives the ball time to land on the second shape and the stage time to settle, so that the
    // death happens at index 1.
    RunSeconds(1.5f);
    ASSERT_EQ(CurrentStage()->GetCurrentIndex(), 1);
    int score = UserDataUtil::GetScore();
    ASSERT_EQ(score, 1);
    LoseBall();
    RunSeconds(0.8f);
    ASSERT_TRUE(IsShown("ResultCanvas/Result/ContinuePanel"));

    // The video must be ready before the click, because a click without one only shows a toast, as
    // the next test checks.
    Ads("video-ready");
    ASSERT_TRUE(Click("btnContinue"));
    ASSERT_TRUE(launcher::AdsPump::Current().Network().ShowingAd().has_value());
    // The click only opens the ad. The continue happens once the reward arrives, and the three
    // frames let it reach the game.
    launcher::AdsPump::Script("reward");
    Step(3);
    EXPECT_EQ(Logic().State(), State::WaitingToStart);
    EXPECT_EQ(CurrentStage()->GetCurrentIndex(), 1);
    // The loss set the score to 0, as the retry test shows, so the continue has to bring back the
    // value from before the death.
    EXPECT_EQ(UserDataUtil::GetScore(), score);
    // A death that is continued does not count towards the interstitial that comes after three
    // losses.
    EXPECT_EQ(UserDataUtil::GetLossesNum(), 0);
    EXPECT_FALSE(IsShown("ResultCanvas/Result"));
}

TEST_F(MainRoadTest, WithoutAVideoTheToastShowsAndTheOfferStays) {
    Ads("video-none");
    StartPlay();
    LoseBall();
    RunSeconds(0.8f);
    ASSERT_TRUE(Click("btnContinue"));
    EXPECT_EQ(Toast(), ContinuePanel::kNoVideoMessage);
    EXPECT_EQ(Logic().State(), State::Result);
    EXPECT_TRUE(IsShown("ResultCanvas/Result/ContinuePanel"));
}

TEST_F(MainRoadTest, AContinueOutsideTheResultOrAfterAClearChangesNothing) {
    // Called directly because the panel's button is not on screen in these states. A reward that
    // arrives at such a moment must not move play.
    ContinuePanel::Current()->VideoRW();
    EXPECT_EQ(Logic().State(), State::WaitingToStart);
    StartPlay();
    ClearLevel();
    RunSeconds(0.8f);
    ASSERT_EQ(Logic().State(), State::Result);
    ContinuePanel::Current()->VideoRW();
    Step();
    EXPECT_EQ(Logic().State(), State::Result);
    // The clear stored level 2, but play stays on level 1 until the result is left.
    EXPECT_EQ(Logic().TempLevel(), 1);
}

TEST_F(MainRoadTest, EveryThirdTryAndThenThirtySecondsPassThroughTheInterstitial) {
    engine::LogCapture log;
    // The interstitial is observed through its log line, so logging has to be on while this test
    // runs.
    engine::Log::SetEnabled(true);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        StartPlay();
        LoseBall();
        RunSeconds(0.8f);
        ASSERT_TRUE(Click("btnClose"));
        // Cleared just before the retry, so that the line can only come from that click. The first
        // two retries must not log it and the third must.
        log.Clear();
        ASSERT_TRUE(Click("btnRetry"));
        EXPECT_EQ(log.Contains("Show Interstitial"), attempt == 3) << "attempt " << attempt;
    }
    // Passing the interstitial resets the loss count and stamps the current time, and the 30
    // seconds below are measured from that stamp.
    EXPECT_EQ(UserDataUtil::GetLossesNum(), 0);
    long long stamp = UserDataUtil::GetLastAdsCompletedAt();
    EXPECT_EQ(stamp, UserDataUtil::UnixTimestamp());

    auto tryAfter = [&](std::chrono::seconds wait) {
        StartPlay();
        LoseBall();
        RunSeconds(0.8f);
        Click("btnClose");
        // The clock moves after the offer is closed and before the retry, since the retry click is
        // where the pacing is decided.
        Advance(wait);
        log.Clear();
        Click("btnRetry");
        return log.Contains("Show Interstitial");
    };
    // The waits add up: 29 s after the stamp is too early, and 1 s more makes 30. The second try
    // is only the second loss since the reset, so the rule of three tries cannot be what lets it
    // through.
    EXPECT_FALSE(tryAfter(std::chrono::seconds(29)));
    EXPECT_TRUE(tryAfter(std::chrono::seconds(1)));
    engine::Log::SetEnabled(false);
}

TEST_F(MainRoadTest, ButtonsOutsideTheResultChangeNothing) {
    // The handlers are called directly, as their buttons are hidden here. Each one has to check
    // the state itself, or a late click would rebuild the level.
    Logic().OnNextClick();
    Logic().OnRetryClick();
    Logic().OnContinueClick();
    EXPECT_EQ(Logic().State(), State::WaitingToStart);
    EXPECT_EQ(Logic().TempLevel(), 1);
}

TEST_F(MainRoadTest, ABackKeyFrameSkipsTheWholeStep) {
    RunSeconds(1.9f);
    // The key stays down for all seven steps, yet the wait loses a single frame. That is enough to
    // keep the hint away after the seventh step, and it shows within the next two.
    engine::Input::PushKey("Escape", true);
    Step(7);
    engine::Input::PushKey("Escape", false);
    EXPECT_EQ(Text("Canvas/Hud/SafeArea/txtNotification"), "") << "the wait lost one frame only";
    Step(2);
    EXPECT_EQ(Text("Canvas/Hud/SafeArea/txtNotification"), GameLogicSeparated::kHint);
}

}  // namespace
}  // namespace ballvornel::test

namespace ballvornel::test {
namespace {

class ReplayOfALowerLevelTest : public MainRoadTest {
protected:
    // Level 12 is reached and level 7 is the one picked for replay.
    ReplayOfALowerLevelTest() : MainRoadTest(12, 7) {}
};

TEST_F(ReplayOfALowerLevelTest, ALossOffersNextWhenTheNextLevelWasReached) {
    EXPECT_EQ(UserDataUtil::GetCurrentLevel(), 12);
    StartPlay();
    LoseBall();
    RunSeconds(0.8f);
    ASSERT_TRUE(Click("btnClose"));
    Step();
    // Level 8 is open because 12 was reached, so even a loss offers it. At the highest reached
    // level the same loss hides the button.
    ASSERT_TRUE(IsShown("ResultCanvas/Result/Ui/Buttons/btnNext"));
    ASSERT_TRUE(Click("btnNext"));
    EXPECT_EQ(Logic().TempLevel(), 8);
}

TEST_F(ReplayOfALowerLevelTest, ClearingItStoresTheLevelAfterItButKeepsTheReachedLevel) {
    StartPlay();
    ClearLevel();
    RunSeconds(0.3f);
    // The preference takes the level after the cleared one even when that is lower than before,
    // while the reached level is kept apart and does not drop from 12 to 8.
    EXPECT_EQ(engine::Prefs::GetInt(UserDataUtil::kLevelKey), 8);
    EXPECT_EQ(UserDataUtil::GetCurrentLevel(), 12);
}

class LastLevelTest : public MainRoadTest {
protected:
    LastLevelTest() : MainRoadTest(999) {}
};

TEST_F(LastLevelTest, AClearOfTheLastLevelOffersNoNextAndARebuildStaysAt999) {
    StartPlay();
    ClearLevel();
    RunSeconds(0.8f);
    ASSERT_EQ(Logic().State(), State::Result);
    EXPECT_EQ(engine::Prefs::GetInt(UserDataUtil::kLevelKey), 1000);
    EXPECT_FALSE(IsShown("ResultCanvas/Result/Ui/Buttons/btnNext"));
    // No button leads on from here, so the rebuild is asked for directly. It must stay at 999
    // although the preference now holds 1000.
    Logic().ChangeState(State::Reset);
    EXPECT_EQ(Logic().TempLevel(), 999);
}

TEST_F(MainRoadTest, TheCompletionLineComesOnRealTimeEvenWhenTheGameIsPaused) {
    StartPlay();
    LoseBall();
    RunSeconds(0.2f);
    ASSERT_EQ(Logic().State(), State::Result);
    // Paused only once the result is open, so that the completion line is the one thing left
    // waiting.
    engine::Time::SetTimeScale(0);
    RunSeconds(0.6f);
    EXPECT_NE(Text("ResultCanvas/Result/PanelB/Progress"), "");
    // The time scale is global and would stay at zero for whatever runs next.
    engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace ballvornel::test

namespace ballvornel::test {
namespace {

TEST_F(MainRoadTest, WithoutTheLevelMapInTheBuildItsButtonsAreHiddenAndPlayStays) {
    // The fixture's scene was built with the map in the list. The list is replaced without it and
    // the scene loaded again, so that the buttons are set up under the new list.
    engine::SceneList::Clear();
    engine::SceneList::Add("Boot", [] {});
    engine::SceneList::Add(kSceneName, BuildScene);
    engine::SceneManager::LoadScene(kSceneName);
    Step(2);
    ASSERT_FALSE(GameLogicSeparated::MapAvailable());
    EXPECT_FALSE(IsShown("Canvas/IdleUI/MainPanel/btnMap"));
    StartPlay();
    LoseBall();
    RunSeconds(0.8f);
    ASSERT_TRUE(Click("btnClose"));
    Step();
    EXPECT_FALSE(IsShown("ResultCanvas/Result/Ui/Buttons/btnMap"));
    // Calls the handler behind the hidden button, which must not leave the result when there is no
    // map scene to load.
    Content().resultControl->OnMapClick();
    EXPECT_EQ(Logic().State(), State::Result);
}

}  // namespace
}  // namespace ballvornel::test
