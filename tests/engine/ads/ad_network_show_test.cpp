/*
 * Plays full-screen adverts on an AdNetwork and checks the countdown, the close control, the
 * reward, the script words and the rule that one advert covers the screen at a time. The fixture
 * loads a video and an interstitial before each test and clears the event log, so a test starts
 * with both ready and sees only the events it causes. From there a test shows an advert, moves
 * time on with Step, and compares ShowingAd() and the recorded lines with what the player should
 * have met.
 */
#include <gtest/gtest.h>

#include "ad_event_log.h"
#include "engine/ads/ad_network.h"
#include "engine/ads/interstitial_ad.h"
#include "engine/ads/rewarded_video_ad.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Member order matters: video and interstitial are obtained from network and so must be declared
// after it. Destruction runs the other way round, so events outlives the network whose handlers
// write into it.
class AdNetworkShowTest : public ::testing::Test {
protected:
    AdNetworkShowTest() {
        events.WatchVideo(video.Events());
        events.Watch(interstitial->Events(), "interstitial");
        video.Load(AdRequest{}, "video-unit");
        interstitial->Load(AdRequest{});
        Step(0.5);
        // Step has flushed, so the lines of both loads are already in the log and are dropped here
        // instead of turning up inside a test.
        events.Clear();
    }
    // Tick moves the simulated clock and Flush waits for the handlers, so the event lines can be
    // compared as soon as this returns.
    void Step(double seconds) {
        network.Tick(seconds);
        network.Flush();
    }

    AdEventLog events;
    // The reward set here is what the expected line "video.rewarded gems 5" is made of.
    AdNetwork network{{.reward = {"gems", 5}}};
    RewardedVideoAd& video = network.RewardedVideo();
    std::unique_ptr<InterstitialAd> interstitial = network.CreateInterstitial("inter-unit");
};

TEST_F(AdNetworkShowTest, AVideoWatchedToTheEndPaysOutThenClosesWhenThePlayerCloses) {
    video.Show();
    network.Flush();
    EXPECT_EQ(events.Lines(), (Lines{"video.opening", "video.started"}));
    EXPECT_FALSE(video.IsLoaded()) << "a shown video is used up";
    auto showing = network.ShowingAd();
    ASSERT_TRUE(showing.has_value());
    EXPECT_EQ(showing->kind, AdKind::RewardedVideo);
    EXPECT_EQ(showing->unitId, "video-unit");
    EXPECT_DOUBLE_EQ(showing->secondsRemaining, 5.0);
    EXPECT_FALSE(showing->closeAvailable);

    // The video runs 5 s: after 2 s, 3 remain and closing is refused; the 3 s further down bring
    // it to 0, which pays the reward and makes the close control available.
    Step(2.0);
    EXPECT_DOUBLE_EQ(network.ShowingAd()->secondsRemaining, 3.0);
    EXPECT_FALSE(network.PressClose()) << "no close control before the end";

    Step(3.0);
    // Asked again because showing still holds the copy taken before the 5 s went by.
    showing = network.ShowingAd();
    ASSERT_TRUE(showing.has_value()) << "the video stays until the player closes it";
    EXPECT_DOUBLE_EQ(showing->secondsRemaining, 0.0);
    EXPECT_TRUE(showing->closeAvailable);
    EXPECT_TRUE(showing->rewardPaid);

    EXPECT_TRUE(network.PressClose());
    network.Flush();
    EXPECT_FALSE(network.ShowingAd().has_value());
    EXPECT_EQ(events.Lines(),
              (Lines{"video.opening", "video.started", "video.rewarded gems 5", "video.closed"}));
}

TEST_F(AdNetworkShowTest, AnInterstitialCountsDownToItsCloseControlAndShowsOncePerLoad) {
    interstitial->Show();
    network.Flush();
    auto showing = network.ShowingAd();
    ASSERT_TRUE(showing.has_value());
    EXPECT_EQ(showing->kind, AdKind::Interstitial);
    EXPECT_EQ(showing->unitId, "inter-unit");
    EXPECT_DOUBLE_EQ(showing->secondsRemaining, 3.0);
    EXPECT_FALSE(interstitial->IsLoaded());

    // The countdown is 3 s, so 2.9 is just short of it and 0.1 more completes it. Neither number
    // is exact in binary, so a tiny rounding remainder must not hold the close control back.
    Step(2.9);
    EXPECT_FALSE(network.PressClose());
    Step(0.1);
    EXPECT_TRUE(network.ShowingAd()->closeAvailable);
    EXPECT_TRUE(network.PressClose());
    network.Flush();

    // The first Show used the advert up and nothing was loaded since, so this one adds no second
    // opening line.
    interstitial->Show();
    network.Flush();
    EXPECT_FALSE(network.ShowingAd().has_value());
    EXPECT_EQ(events.Lines(), (Lines{"interstitial.opening", "interstitial.closed"}));
}

TEST_F(AdNetworkShowTest, ScriptedRewardPaysOutAtOnceAndCloses) {
    video.Show();
    Step(1.0);
    // Only 1 of the 5 seconds has been watched: the word pays at once and also closes, with no
    // PressClose needed.
    EXPECT_TRUE(network.Script("reward"));
    network.Flush();
    EXPECT_FALSE(network.ShowingAd().has_value());
    EXPECT_EQ(events.Lines(),
              (Lines{"video.opening", "video.started", "video.rewarded gems 5", "video.closed"}));
}

TEST_F(AdNetworkShowTest, ScriptedRewardAfterThePayoutOnlyCloses) {
    video.Show();
    // The full 5 s pay the reward, so the script word that follows finds it already paid and must
    // not pay again.
    Step(5.0);
    network.Script("reward");
    network.Flush();
    EXPECT_EQ(events.Count("video.rewarded gems 5"), 1u);
    EXPECT_EQ(events.Lines().back(), "video.closed");
}

TEST_F(AdNetworkShowTest, ScriptedCloseEndsTheVideoWithoutReward) {
    video.Show();
    Step(4.9);
    EXPECT_TRUE(network.Script("close"));
    // 4.9 + 1.0 passes the 5 s mark at which the reward would have been paid had the video stayed
    // open.
    Step(1.0);
    EXPECT_FALSE(network.ShowingAd().has_value());
    EXPECT_EQ(events.Lines(), (Lines{"video.opening", "video.started", "video.closed"}))
        << "the countdown of a closed video must not pay out later";
}

TEST_F(AdNetworkShowTest, ScriptedCloseEndsAnInterstitialBeforeItsCountdown) {
    interstitial->Show();
    network.Script("close");
    network.Flush();
    EXPECT_FALSE(network.ShowingAd().has_value());
    EXPECT_EQ(events.Lines(), (Lines{"interstitial.opening", "interstitial.closed"}));
}

// Script returns false only for the word it does not know. The known words return true even where
// they have nothing to act on, so the return value does not tell whether something happened.
TEST_F(AdNetworkShowTest, ScriptWordsWithNothingToActOnAreLoggedAndChangeNothing) {
    LogCapture log;
    EXPECT_TRUE(network.Script("reward"));
    EXPECT_TRUE(network.Script("close"));
    interstitial->Show();
    EXPECT_TRUE(network.Script("reward")) << "reward acts on videos only";
    EXPECT_FALSE(network.Script("jackpot"));
    network.Flush();
    // One warning per call: reward and close on an empty screen, reward on an interstitial, and
    // the unknown word.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown script word 'jackpot'"));
    EXPECT_EQ(events.Lines(), Lines{"interstitial.opening"});
    EXPECT_TRUE(network.ShowingAd().has_value());
}

TEST_F(AdNetworkShowTest, OnlyOneAdvertCoversTheScreen) {
    video.Show();
    // Refused because the video already holds the screen. No Flush lies between the two calls, so
    // the refusal cannot depend on the video's events having been handled.
    interstitial->Show();
    network.Flush();
    EXPECT_EQ(network.ShowingAd()->kind, AdKind::RewardedVideo);
    EXPECT_TRUE(interstitial->IsLoaded()) << "a refused show keeps the advert";
    EXPECT_EQ(events.Lines(), (Lines{"video.opening", "video.started"}));
}

TEST_F(AdNetworkShowTest, ShowingAnAdvertThatIsNotLoadedDoesNothing) {
    // Takes away the video the fixture has loaded, so the Show that follows has nothing to play.
    network.Script("video-none");
    video.Show();
    network.Flush();
    EXPECT_FALSE(network.ShowingAd().has_value());
    EXPECT_TRUE(events.Lines().empty());
}

TEST_F(AdNetworkShowTest, TappingTheShowingAdvertLeavesTheApplication) {
    // Nothing is showing yet, so this tap raises no event; the single "left" line comes from the
    // tap after Show.
    network.PressShowingAd();
    interstitial->Show();
    network.PressShowingAd();
    network.Flush();
    EXPECT_EQ(events.Lines(), (Lines{"interstitial.opening", "interstitial.left"}));
    EXPECT_TRUE(network.ShowingAd().has_value());
}

TEST_F(AdNetworkShowTest, DestroyingTheShowingAdvertFreesTheScreenSilently) {
    interstitial->Show();
    network.Flush();
    interstitial->Destroy();
    // 5 s go well past the interstitial's 3 s countdown, so a countdown that survived Destroy
    // would have had time to show itself.
    Step(5.0);
    EXPECT_FALSE(network.ShowingAd().has_value());
    video.Show();
    network.Flush();
    EXPECT_EQ(network.ShowingAd()->kind, AdKind::RewardedVideo);
    EXPECT_EQ(events.Lines(), (Lines{"interstitial.opening", "video.opening", "video.started"}))
        << "the destroyed interstitial raised something";
}

}  // namespace
}  // namespace engine
