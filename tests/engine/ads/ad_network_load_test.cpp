/*
 * Checks how the simulated advert network answers loads, on a clock that moves only when a test
 * calls Tick. A load waits out its latency, then fills or fails by the fill rate or by a script
 * word that overrides it. The tests read IsLoaded straight after Tick, but call Flush before they
 * compare the events recorded in an AdEventLog.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ad_event_log.h"
#include "engine/ads/ad_network.h"
#include "engine/ads/interstitial_ad.h"
#include "engine/ads/rewarded_video_ad.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class AdNetworkLoadTest : public ::testing::Test {
protected:
    void Step(double seconds) {
        network.Tick(seconds);
        network.Flush();
    }

    // The log comes before the network so that it is destroyed after it, as the handlers point
    // into the log.
    AdEventLog events;
    AdNetwork network;
};

// The default latency is 0.5 seconds: 0.499 falls just short, and the last 0.001 reaches it.
TEST_F(AdNetworkLoadTest, ALoadAnswersOnceItsLatencyHasPassed) {
    auto ad = network.CreateInterstitial("inter-unit");
    events.Watch(ad->Events(), "interstitial");
    ad->Load(AdRequest{});

    Step(0.499);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(events.Lines().empty());

    Step(0.001);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(events.Lines(), Lines{"interstitial.loaded"});
}

TEST(AdNetworkLatencyTest, TheAnswerComesOnTheFrameThatReachesTheLatency) {
    struct Case {
        double latency;
        double frame;
        int framesToAnswer;
    };
    // Thirty frames of 1/60 make 0.5 seconds and eight of 0.25 make 2. Sums of 1/60 are not exact
    // in binary, so the first case also demands that rounding costs no extra frame. A latency of 0
    // still needs one Tick.
    for (const Case& c : {Case{0.5, 1.0 / 60, 30}, Case{2.0, 0.25, 8}, Case{0.0, 1.0 / 60, 1}}) {
        AdNetwork network({.latencySeconds = c.latency});
        network.RewardedVideo().Load(AdRequest{}, "video-unit");
        int frames = 0;
        // The cap ends the loop when no answer ever comes, and the frame count then fails the
        // comparison.
        while (!network.RewardedVideo().IsLoaded() && frames < 1000) {
            network.Tick(c.frame);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToAnswer) << "latency " << c.latency << " frame " << c.frame;
    }
}

TEST_F(AdNetworkLoadTest, ALoadWhileOneIsUnderWayIsIgnored) {
    RewardedVideoAd& video = network.RewardedVideo();
    events.WatchVideo(video.Events());
    video.Load(AdRequest{}, "video-unit");
    Step(0.3);
    video.Load(AdRequest{}, "video-unit");
    // The clock now stands at 0.5, which answers the first load. Had the second restarted the
    // wait, the answer would be due at 0.8; had it been queued, the further second below would
    // bring another line.
    Step(0.2);
    EXPECT_TRUE(video.IsLoaded());
    Step(1.0);
    EXPECT_EQ(events.Lines(), Lines{"video.loaded"});
}

TEST(AdNetworkFillTest, AtFillRateZeroEveryLoadFails) {
    AdEventLog events;
    AdNetwork network({.fillRate = 0.0});
    auto ad = network.CreateInterstitial("inter-unit");
    events.Watch(ad->Events(), "interstitial");
    for (int i = 0; i < 3; ++i) {
        ad->Load(AdRequest{});
        network.Tick(0.5);
    }
    // One Flush after three loads must still deliver three separate failures, in a list of three
    // equal lines.
    network.Flush();
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(events.Lines(), Lines(3, "interstitial.failed No fill"));
}

// Each run builds a fresh network, so its draws depend on the seed alone. At a rate of 0.3, 300
// loads should fill about 90 times with a standard deviation near 8, so the bounds of 60 and 120
// leave room for chance yet catch a wrong rate.
TEST(AdNetworkFillTest, AFractionalFillRateFillsThatShareAndRepeatsWithItsSeed) {
    auto run = [](std::uint32_t seed) {
        AdNetwork network({.fillRate = 0.3, .seed = seed});
        std::vector<bool> fills;
        for (int i = 0; i < 300; ++i) {
            network.RewardedVideo().Load(AdRequest{}, "video-unit");
            network.Tick(0.5);
            fills.push_back(network.RewardedVideo().IsLoaded());
        }
        return fills;
    };
    std::vector<bool> first = run(7);
    long filled = std::count(first.begin(), first.end(), true);
    EXPECT_GT(filled, 60);
    EXPECT_LT(filled, 120);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST(AdNetworkFillTest, ALaterFailedAnswerUnloadsTheAdvert) {
    AdNetwork network;
    RewardedVideoAd& video = network.RewardedVideo();
    video.Load(AdRequest{}, "video-unit");
    network.Tick(0.5);
    ASSERT_TRUE(video.IsLoaded());
    // The new rate applies to the next load. Fields not named in the braces take their defaults,
    // so the latency is still 0.5. Loading again while an advert is ready is allowed, and the
    // failed answer takes that advert away.
    network.Configure({.fillRate = 0.0});
    video.Load(AdRequest{}, "video-unit");
    network.Tick(0.5);
    EXPECT_FALSE(video.IsLoaded());
}

// The warning comes at creation, but the failure arrives as an event after the usual wait. The
// fill rate is 1 here, so the missing id alone causes it, and the message differs from "No fill".
TEST_F(AdNetworkLoadTest, AnAdvertWithoutAUnitIdIsLoggedAndItsLoadsFail) {
    LogCapture log;
    auto ad = network.CreateInterstitial("");
    events.Watch(ad->Events(), "interstitial");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "without a unit id"));
    ad->Load(AdRequest{});
    Step(0.5);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(events.Lines(), Lines{"interstitial.failed Invalid request: no ad unit id"});
}

struct ScriptCase {
    const char* word;
    AdKind kind;
    double fillRate;  // the opposite of what the word forces
    bool fills;
};

class AdNetworkScriptedLoadTest : public ::testing::TestWithParam<ScriptCase> {};

// The fill rate works against the word in each case: "video-ready" runs at 0.0, so only the word
// can make the load fill.
TEST_P(AdNetworkScriptedLoadTest, TheWordAnswersLoadsUnderWayAtOnceAndEveryLaterLoad) {
    const ScriptCase& c = GetParam();
    AdEventLog events;
    AdNetwork network({.fillRate = c.fillRate});
    auto interstitial = network.CreateInterstitial("inter-unit");
    RewardedVideoAd& video = network.RewardedVideo();
    events.Watch(interstitial->Events(), "interstitial");
    events.WatchVideo(video.Events());
    auto load = [&] {
        if (c.kind == AdKind::RewardedVideo) {
            video.Load(AdRequest{}, "video-unit");
        } else {
            interstitial->Load(AdRequest{});
        }
    };
    auto loaded = [&] {
        return c.kind == AdKind::RewardedVideo ? video.IsLoaded() : interstitial->IsLoaded();
    };
    // The kind's name must match the name the log was given when watching, which makes the
    // expected line, for example, "video.loaded".
    const std::string answer = std::string(AdKindName(c.kind)) + (c.fills ? ".loaded" : ".failed No fill");

    load();
    // No Tick comes between the load and the word, so the clock has not moved and only the word
    // can have brought the answer.
    EXPECT_TRUE(network.Script(c.word));
    network.Flush();
    EXPECT_EQ(loaded(), c.fills) << "a load under way answers without waiting for its latency";
    EXPECT_EQ(events.Lines(), Lines{answer});

    // In the "ready" cases the advert is already loaded, and loading it again must raise a second,
    // equal line.
    load();
    network.Tick(0.5);
    network.Flush();
    EXPECT_EQ(loaded(), c.fills) << "the word holds for later loads";
    EXPECT_EQ(events.Lines(), Lines(2, answer));
}

INSTANTIATE_TEST_SUITE_P(Words, AdNetworkScriptedLoadTest,
                         ::testing::Values(ScriptCase{"video-ready", AdKind::RewardedVideo, 0.0, true},
                                           ScriptCase{"video-none", AdKind::RewardedVideo, 1.0, false},
                                           ScriptCase{"interstitial-ready", AdKind::Interstitial, 0.0, true},
                                           ScriptCase{"interstitial-none", AdKind::Interstitial, 1.0,
                                                      false}));

TEST_F(AdNetworkLoadTest, NoneExpiresALoadedAdvertOfItsKindOnly) {
    auto interstitial = network.CreateInterstitial("inter-unit");
    RewardedVideoAd& video = network.RewardedVideo();
    interstitial->Load(AdRequest{});
    video.Load(AdRequest{}, "video-unit");
    Step(0.5);
    ASSERT_TRUE(interstitial->IsLoaded());
    ASSERT_TRUE(video.IsLoaded());

    // The word takes effect at once, with no Tick or Flush, and a Show after it must leave nothing
    // on screen.
    network.Script("video-none");
    EXPECT_FALSE(video.IsLoaded());
    EXPECT_TRUE(interstitial->IsLoaded());
    video.Show();
    EXPECT_FALSE(network.ShowingAd().has_value());

    network.Script("interstitial-none");
    EXPECT_FALSE(interstitial->IsLoaded());
}

TEST_F(AdNetworkLoadTest, InvalidSettingsAndFrameTimesAreLoggedAndIgnored) {
    LogCapture log;
    // Each field is judged by itself: the three bad ones log a warning apiece and keep their
    // former values, while the valid 2 is taken.
    network.Configure({.latencySeconds = -1, .fillRate = 1.5, .videoSeconds = NAN, .interstitialSeconds = 2});
    AdNetworkSettings settings = network.Settings();
    EXPECT_EQ(settings.latencySeconds, 0.5);
    EXPECT_EQ(settings.fillRate, 1.0);
    EXPECT_EQ(settings.videoSeconds, 5.0);
    EXPECT_EQ(settings.interstitialSeconds, 2.0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);

    network.RewardedVideo().Load(AdRequest{}, "video-unit");
    // Any of these would spoil the wait if added to the clock: -1 would delay the answer, NAN
    // would make every comparison with the clock false, and INFINITY would answer at once. Each
    // adds one warning, from 3 to 6, and 0.49 plus 0.01 then reaches the latency as usual.
    network.Tick(-1);
    network.Tick(NAN);
    network.Tick(INFINITY);
    EXPECT_EQ(log.Count(LogLevel::Warning), 6u);
    network.Tick(0.49);
    EXPECT_FALSE(network.RewardedVideo().IsLoaded()) << "ignored frame times must not move the clock";
    network.Tick(0.01);
    EXPECT_TRUE(network.RewardedVideo().IsLoaded());
}

}  // namespace
}  // namespace engine
