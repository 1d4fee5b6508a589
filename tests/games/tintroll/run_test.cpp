// One level run: the record from the stored level, the launch chain, the one end of a level, the
// reward of a paid video, the way back and the next visit.

#include <gtest/gtest.h>

#include <limits>

#include "tintroll_fixture.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "games/tintroll/ball/player.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/grid/grid_manager.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/screens/u_game_screen.h"
#include "games/tintroll/themes/theme_materials.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/ads_pump.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"
#include "launcher/services/my_tip_view.h"

namespace tintroll::test {
namespace {

using helper::EDirection;

// The last string is the row y = 0. The three floor cells are therefore (1, 1), (1, 2) and (2, 2),
// and the ball starts on (1, 1), so Up and then Right paints the whole level.
const std::vector<std::string> kCorner = {
    "####",
    "#..#",
    "#.##",
    "####",
};

// Levels count from zero, so 4 is the last of the five copies and is shown to the player as level
// 5. Derived fixtures pass another index to start elsewhere.
class RunTest : public TintrollTest {
protected:
    // Level 4 of five copies of the corner.
    explicit RunTest(int level = 4)
        : TintrollTest(Setup{.level = level, .levels = {kCorner, kCorner, kCorner, kCorner, kCorner}}) {}
};

TEST_F(RunTest, TheLevelComesFromTheStoredProfileAndTheLaunchChainBuildsItAll) {
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "_GameScene");
    EXPECT_EQ(World().CurrentLevel(), 4);
    EXPECT_EQ(World().CurrentLevelNumHuman(), 5);
    EXPECT_EQ(World().LevelInfo().NumHuman, 5);
    EXPECT_TRUE(World().IsGameLaunched());
    // The counterpart of TutorialRun, which runs level 0 and expects true.
    EXPECT_FALSE(World().IsTutorialLevel());
    // The grid was built on the launch latch and opened its own, then the materials opened theirs.
    EXPECT_TRUE(Grid().initEvent.Invoked());
    ASSERT_NE(ThemeMaterials::Instance(), nullptr);
    EXPECT_TRUE(ThemeMaterials::Instance()->initEvent.Invoked());
    EXPECT_TRUE(Ball().initEvent.Invoked());
    EXPECT_EQ(TextOf("Canvas/SafeArea/Level"), "Level 5");
}

class TutorialRun : public RunTest {
protected:
    TutorialRun() : RunTest(0) {}
};

TEST_F(TutorialRun, OnlyTheFirstLevelIsTheTutorial) {
    EXPECT_TRUE(World().IsTutorialLevel());
}

// Up paints (1, 2) and leaves (2, 2) open; Right paints that one and ends the level. The listener
// counts the ends, so a win raised early or twice would show.
TEST_F(RunTest, AWinStoresTheNextLevelAtOnceAndTheRunKeepsItsOwn) {
    int ends = 0;
    World().OnLevelEndEvent.AddListener([&](bool victory) {
        EXPECT_TRUE(victory);
        ++ends;
    });
    Slide(EDirection::Up);
    EXPECT_EQ(ends, 0) << "one tile is still unpainted";
    Slide(EDirection::Right);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(World().IsGameWin());
    EXPECT_FALSE(World().IsGameFailure());
    // The store already names the next level while the run still answers 4. The run keeps its own
    // number, so whatever is shown after the win still speaks of the level just played.
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevel"), 5);
    EXPECT_EQ(World().CurrentLevel(), 4);
    RunSeconds(1);
    EXPECT_TRUE(IsShown("Canvas/SafeArea/Victory/Continue"));
    // Only the Next button moves the run on: the reload it starts is done after one step, and the
    // new run takes 5 from the profile.
    ASSERT_TRUE(Click("Next"));
    Step();
    EXPECT_EQ(World().CurrentLevel(), 5);
}

// The first end decides. A second win must not advance the stored level to 6, and a late failure
// must not turn the win into a loss; both only leave an error in the log.
TEST_F(RunTest, ASecondEndOfTheSameRunLogsAndChangesNothing) {
    World().WinGame();
    World().WinGame();
    World().FailGame();
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "WTF!!!"));
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevel"), 5);
    EXPECT_TRUE(World().IsGameWin());
    EXPECT_FALSE(World().IsGameFailure());
}

TEST_F(RunTest, AWinPaintsEveryFloorTileLeft) {
    // The tile under the ball is painted from the start, which leaves two of the three for the win
    // to paint.
    EXPECT_EQ(PaintedCount(), 1);
    World().WinGame();
    EXPECT_EQ(PaintedCount(), 3);
    // The manager's counter must keep pace with the tiles themselves, also when they are painted
    // by the win and not by the ball.
    EXPECT_EQ(Manager().paintedFreeTiles, Manager().totalFreeTiles);
}

TEST_F(RunTest, ThePlayersMovesAreRefusedOnceTheLevelEnded) {
    World().WinGame();
    // Up leads to the free cell (1, 2), so only the ended level can be what holds the ball back.
    Slide(EDirection::Up);
    EXPECT_EQ(BallCell(), glm::ivec2(1, 1));
}

// The skip button opens the offer; the launcher's payout then wins the level, once.
TEST_F(RunTest, APaidVideoFromTheSkipButtonSkipsTheLevelOnce) {
    const launcher::GameEntry* entry = launcher::GameRegistry::Find(launcher::MainAll::kPlayTintrollBall);
    ASSERT_NE(entry, nullptr);
    // The launcher pays out through this callable, which can be empty; the test calls it directly
    // further down.
    ASSERT_TRUE(entry->continueEntry);
    // The step lets the scripted event arrive before the tap, since the button behaves differently
    // when no video is ready.
    launcher::AdsPump::Script("video-ready");
    Step();
    ASSERT_TRUE(Click("SkipLevel"));
    Step();
    launcher::AdsPump::Script("reward");
    Step(3);
    EXPECT_TRUE(World().IsGameWin());
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevel"), 5);
    RunSeconds(1);
    // The title names the level just finished, 4 + 1 = 5, and not the one now stored, which would
    // read as level 6.
    EXPECT_EQ(TextOf("Canvas/SafeArea/Victory/Title"), "Level 5 completed!");
    // A second payout for the same run changes nothing.
    entry->continueEntry();
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevel"), 5);
}

TEST_F(RunTest, APayoutWithNoSkipOfferOpenChangesNothing) {
    const launcher::GameEntry* entry = launcher::GameRegistry::Find(launcher::MainAll::kPlayTintrollBall);
    launcher::AdsPump::Script("video-ready");
    Step();
    // The video is started without the skip button, so no offer is open when the reward comes.
    launcher::AdsAll::Instance()->ShowVideo();
    Step();
    launcher::AdsPump::Script("reward");
    Step(3);
    EXPECT_FALSE(World().IsGameEnded()) << "a video shown by someone else skips nothing";
    // Calling the payout directly must be just as harmless; an honoured one would store 5.
    entry->continueEntry();
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevel"), 4);
}

TEST_F(RunTest, TheSkipOfferHoldsOnlyForTheLevelItWasMadeOn) {
    const launcher::GameEntry* entry = launcher::GameRegistry::Find(launcher::MainAll::kPlayTintrollBall);
    launcher::AdsPump::Script("video-ready");
    Step();
    ASSERT_TRUE(Click("SkipLevel"));
    Step();
    // The player paints the level before the video pays: the offer closed with the level.
    World().WinGame();
    // The level is already won, so a payout honoured here would try to end it a second time.
    entry->continueEntry();
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevel"), 5);
    ASSERT_TRUE(Click("Next"));
    Step(2);
    ASSERT_EQ(World().CurrentLevel(), 5);
    // Now a fresh level is running that could be won. An offer left over from level 4 would win it
    // and store 6.
    entry->continueEntry();
    EXPECT_FALSE(World().IsGameEnded()) << "the next level was never offered";
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevel"), 5);
}

TEST_F(RunTest, NoVideoReadyToastsAndKeepsTheButton) {
    launcher::AdsPump::Script("video-none");
    Step();
    ASSERT_TRUE(Click("SkipLevel"));
    Step();
    EXPECT_TRUE(IsShown("Canvas/SafeArea/SkipLevel"));
    EXPECT_FALSE(World().IsGameEnded());
    ASSERT_NE(launcher::MyTipView::Instance(), nullptr);
    // The toast is compared with the screen's own constant, so the wording can change in one
    // place.
    EXPECT_EQ(launcher::MyTipView::Instance()->Shown(), UGameScreen::kNoVideoMessage);
}

TEST_F(RunTest, ARewardWithNoLevelRunDoesNothing) {
    const launcher::GameEntry* entry = launcher::GameRegistry::Find(launcher::MainAll::kPlayTintrollBall);
    // Leaving the game destroys the world manager, so the payout finds no run to act on.
    launcher::MainAll::BackMM();
    Step(2);
    ASSERT_EQ(WorldManager::Instance(), nullptr);
    // Drops what was logged on the way out, so the count below covers the payout alone.
    capture_.Clear();
    entry->continueEntry();
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevel"), 4);
    EXPECT_EQ(capture_.Count(engine::LogLevel::Error), 0u);
}

TEST_F(RunTest, BackMMDropsTheRegistryAndConfigurationAndTheNextVisitMakesThemAgain) {
    // The address is kept to show that the very same profile object survives both the exit and the
    // next visit.
    PlayerAccount* account = &Account();
    Config().BlockTilesEnabled = true;  // as a debug menu would
    ASSERT_TRUE(Click("BackMM"));
    Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingBackMM");
    // The registry and the configuration outlive level reloads, so leaving has to remove them
    // itself. Left behind, they would carry this visit's settings, such as the flag set above,
    // into the next one.
    EXPECT_EQ(engine::FindObject(DataManager::kObjectName), nullptr);
    EXPECT_EQ(engine::FindObject(GameConfig::kObjectName), nullptr);
    EXPECT_EQ(PlayerAccount::Instance(), account) << "the profile stays";

    launcher::MainAll::PlayTintrollBallp();
    Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "_GameScene");
    ASSERT_NE(GameConfig::Instance(), nullptr);
    EXPECT_FALSE(Config().BlockTilesEnabled) << "the scene's own configuration again";
    EXPECT_NE(DataManager::Instance(), nullptr);
    EXPECT_EQ(PlayerAccount::Instance(), account);
    EXPECT_EQ(World().CurrentLevel(), 4);
}

// What outlives the scene (the profile, the ad offer's slot) keeps no handle to what the scene made:
// the dark-mode switch's listeners, the configuration, the screen that made a skip offer.
TEST_F(RunTest, AVisitLeavesNoHandleToWhatItDestroyedBehindIt) {
    // Lifelines in excess of the live trackables are taken as handles that still refer to
    // something destroyed.
    const auto deadHandles = [] { return engine::Lifeline::Count() - engine::Trackable::LiveCount(); };
    // Only the change against this baseline counts, so whatever existed before the first exit does
    // not matter.
    const long before = deadHandles();
    // The fixture's own launch is the first visit and the loop starts the second. Two rounds show
    // both a handle left once and one that adds up per visit.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        if (visit > 0) {
            launcher::MainAll::PlayTintrollBallp();
            Step(2);
            ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "_GameScene");
        }
        // Opening a skip offer and sliding the ball give the visit the kinds of handle that could
        // be left behind.
        launcher::AdsPump::Script("video-ready");
        Step();
        ASSERT_TRUE(Click("SkipLevel"));
        Step();
        Slide(EDirection::Up);
        ASSERT_TRUE(Click("BackMM"));
        Step(2);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingBackMM");
        EXPECT_EQ(deadHandles(), before);
    }
}

// Each reload of the scene brings its own configuration and registry. The copies must give way to
// the ones already there, leaving one of each; if a copy won, the flag set here would be lost.
TEST_F(RunTest, TheConfigurationAndRegistryOutliveLevelReloadsAndTheirCopiesGo) {
    GameConfig* config = &Config();
    DataManager* data = &Data();
    config->BlockTilesEnabled = true;
    Reload();
    EXPECT_EQ(GameConfig::Instance(), config);
    EXPECT_EQ(DataManager::Instance(), data);
    EXPECT_TRUE(Config().BlockTilesEnabled);
    EXPECT_EQ(engine::FindObjectsOfType<GameConfig>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<DataManager>().size(), 1u);
}

// The level number found in the store, the level that must then run, and the number the store must
// hold after a win.
struct StoredLevelCase {
    int stored;
    int run;
    int afterWin;
};

class HostileStoredLevel : public TintrollTest, public ::testing::WithParamInterface<StoredLevelCase> {
protected:
    // GetParam is static and set before the fixture is built, so it can be used here although the
    // base that provides it is constructed second.
    HostileStoredLevel() : TintrollTest(Setup{.level = GetParam().stored, .levels = {kCorner}}) {}
};

TEST_P(HostileStoredLevel, PlaysALevelAndAWinMovesOnWithoutWrapping) {
    EXPECT_EQ(World().CurrentLevel(), GetParam().run);
    World().WinGame();
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevel"), GetParam().afterWin);
}

constexpr int kMax = std::numeric_limits<int>::max();

// A negative number runs as level 0 and a win stores 1. The step from kMax - 1 to kMax is the last
// real one; at kMax the win must stay put, because adding 1 would overflow a signed int.
INSTANTIATE_TEST_SUITE_P(Values, HostileStoredLevel,
                         ::testing::Values(StoredLevelCase{0, 0, 1}, StoredLevelCase{-9, 0, 1},
                                           StoredLevelCase{kMax, kMax, kMax}, StoredLevelCase{kMax - 1, kMax - 1, kMax}));

}  // namespace
}  // namespace tintroll::test
