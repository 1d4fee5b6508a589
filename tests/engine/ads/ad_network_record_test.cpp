/*
 * Checks which commands an AdNetwork records and when a banner counts as visible. The first test
 * gives commands to the network, a banner, an interstitial and the rewarded video, then compares
 * Calls() row by row with a table written in the same order. The banner tests let simulated time
 * pass with Tick, wait for the handlers with Flush and only then read the event lines. They take
 * visibility both from the banner and from VisibleBanners(), and the two must agree.
 */
#include <gtest/gtest.h>

#include "ad_event_log.h"
#include "engine/ads/ad_network.h"
#include "engine/ads/banner_view.h"
#include "engine/ads/interstitial_ad.h"
#include "engine/ads/rewarded_video_ad.h"

namespace engine {
namespace {

using namespace std::chrono;

TEST(AdNetworkRecordTest, EveryCommandIsRecordedWithItsUnitAndRequest) {
    AdNetwork network;
    const AdRequest targeted = AdRequestBuilder()
                                   .AddTestDevice("SIMULATOR")
                                   .AddKeyword("game")
                                   .SetGender(AdGender::Male)
                                   .SetBirthday(year{1985} / January / 1)
                                   .TagForChildDirectedTreatment(false)
                                   .AddExtra("color_bg", "9B30FF")
                                   .Build();

    // Recorded although it comes before Initialize.
    network.SetPauseAppWhileAdShows(true);
    network.Initialize([] {});
    network.InitializeMediationAdapter("second-network");
    auto banner = network.CreateBanner("banner-unit", AdSize::Standard(), AdPosition::Bottom);
    banner->Load(AdRequest{});
    banner->Show();
    network.RewardedVideo().Load(AdRequest{}, "video-unit");
    auto interstitial = network.CreateInterstitial("inter-unit");
    interstitial->Load(targeted);
    // Leaves no row of its own. The 0.5 s are enough for the pending loads to be answered, so
    // IsLoaded is true right after it, without a Flush.
    network.Tick(0.5);
    EXPECT_TRUE(interstitial->IsLoaded());  // queries are not recorded
    interstitial->Show();
    // No time has passed since Show, so the countdown is still running (3 s in the show tests),
    // yet the press gets its row: the record holds commands, not their success.
    network.PressClose();
    network.Script("close");
    network.RewardedVideo().Show();
    interstitial->Destroy();
    banner->Hide();
    banner->Destroy();

    // An empty optional in request means the command carries none, while AdRequest{} is a request
    // that states nothing. The two compare unequal, so a load row must not be written with {}.
    struct Expected {
        std::string what, unitId, detail;
        std::optional<AdRequest> request;
    };
    const std::vector<Expected> expected = {
        {"pause-while-ad-shows", "", "on", {}},
        {"initialize", "", "", {}},
        {"initialize-mediation", "", "second-network", {}},
        {"banner.create", "banner-unit", "320x50 bottom", {}},
        {"banner.load", "banner-unit", "", AdRequest{}},
        {"banner.show", "banner-unit", "", {}},
        {"video.load", "video-unit", "", AdRequest{}},
        {"interstitial.create", "inter-unit", "", {}},
        {"interstitial.load", "inter-unit", "", targeted},
        {"interstitial.show", "inter-unit", "", {}},
        {"player.close", "", "", {}},
        {"script", "", "close", {}},
        {"video.show", "video-unit", "", {}},
        {"interstitial.destroy", "inter-unit", "", {}},
        {"banner.hide", "banner-unit", "", {}},
        {"banner.destroy", "banner-unit", "", {}},
    };
    const std::vector<AdCall> calls = network.Calls();
    // Ends the test on a count mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(expected[i].what);
        EXPECT_EQ(calls[i].what, expected[i].what);
        EXPECT_EQ(calls[i].unitId, expected[i].unitId);
        EXPECT_EQ(calls[i].detail, expected[i].detail);
        EXPECT_EQ(calls[i].request, expected[i].request);
    }
}

TEST(AdNetworkBannerTest, ABannerIsOnScreenWhileLoadedAndNotHidden) {
    AdEventLog events;
    AdNetwork network;
    auto banner = network.CreateBanner("banner-unit", AdSize::Standard(), AdPosition::Bottom);
    events.Watch(banner->Events(), "banner");
    // Show may come before the load: it displays nothing yet, but the banner appears without a
    // second Show once it has loaded.
    banner->Show();
    banner->Load(AdRequest{});
    EXPECT_FALSE(banner->IsVisible()) << "nothing to show before it loads";

    network.Tick(0.5);
    network.Flush();
    EXPECT_EQ(events.Lines(), std::vector<std::string>{"banner.loaded"});
    EXPECT_TRUE(banner->IsVisible());
    auto strips = network.VisibleBanners();
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].unitId, "banner-unit");
    EXPECT_EQ(strips[0].size, AdSize::Standard());
    EXPECT_EQ(strips[0].position, AdPosition::Bottom);

    banner->Hide();
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_TRUE(network.VisibleBanners().empty());
    // Hide keeps the loaded advert, so Show brings it back without another Load or Tick.
    banner->Show();
    EXPECT_TRUE(banner->IsVisible());

    banner->Destroy();
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_TRUE(network.VisibleBanners().empty());
}

TEST(AdNetworkBannerTest, ABannerThatFailsToLoadStaysOffScreen) {
    AdEventLog events;
    // A fill rate of 0.0 turns the answer to the load into the failure "No fill", here after the
    // same 0.5 s.
    AdNetwork network({.fillRate = 0.0});
    auto banner = network.CreateBanner("banner-unit", AdSize::Standard(), AdPosition::Bottom);
    events.Watch(banner->Events(), "banner");
    banner->Load(AdRequest{});
    network.Tick(0.5);
    network.Flush();
    EXPECT_EQ(events.Lines(), std::vector<std::string>{"banner.failed No fill"});
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_TRUE(network.VisibleBanners().empty());
}

}  // namespace
}  // namespace engine
