/*
 * Pins down where an AdNetwork raises its events and what holds when handlers throw, are absent or
 * destroy their own advert. Commands and Tick run on the test's thread, one worker calls the
 * handlers, and Flush waits for that worker, so the tests read what handlers wrote only after it.
 * A MainThreadQueue can carry the events back to the main thread, where they run at Drain. The
 * remaining tests end an advert at different moments: while it loads, with its answer already
 * queued, inside its own handler, and after the network is gone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "ad_event_log.h"
#include "engine/ads/ad_network.h"
#include "engine/ads/banner_view.h"
#include "engine/ads/interstitial_ad.h"
#include "engine/ads/main_thread_queue.h"
#include "engine/ads/rewarded_video_ad.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

TEST(AdNetworkThreadTest, EventsArriveOnTheWorkerAndTheMainQueueKeepsTheirOrder) {
    const std::thread::id mainThread = std::this_thread::get_id();
    // The queue and the three vectors are declared before the network and so outlive it, because
    // its handlers hold references to them.
    MainThreadQueue queue;
    std::vector<std::string> seenOnMain;
    std::vector<std::thread::id> raisedOn;
    std::vector<std::thread::id> handledOn;
    AdNetwork network;
    RewardedVideoEvents& events = network.RewardedVideo().Events();
    // The consumer's part: note the thread, hand the event to the main loop.
    auto forward = [&](std::string name) {
        // The name is copied at both levels: forward has returned by the time the event is raised,
        // and the posted task runs later still.
        return [&, name] {
            raisedOn.push_back(std::this_thread::get_id());
            queue.Post([&, name] {
                handledOn.push_back(std::this_thread::get_id());
                seenOnMain.push_back(name);
            });
        };
    };
    events.loaded.Add(forward("loaded"));
    events.opening.Add(forward("opening"));
    events.started.Add(forward("started"));
    // This event carries an AdReward, so a wrapper drops the argument and calls the plain
    // forwarder.
    events.rewarded.Add([f = forward("rewarded")](const AdReward&) { f(); });
    events.closed.Add(forward("closed"));

    network.RewardedVideo().Load(AdRequest{}, "video-unit");
    network.Tick(0.5);
    network.RewardedVideo().Show();
    // 5 s play the video to its end; only then does the PressClose below succeed and raise the
    // fifth event.
    network.Tick(5.0);
    network.PressClose();
    // Once this returns the worker has posted all five tasks, so raisedOn can be read here and
    // Drain has a fixed number to run.
    network.Flush();
    EXPECT_TRUE(seenOnMain.empty()) << "nothing reaches the main loop before it drains";

    EXPECT_EQ(queue.Drain(), 5u);
    EXPECT_EQ(seenOnMain, (Lines{"loaded", "opening", "started", "rewarded", "closed"}));
    ASSERT_EQ(raisedOn.size(), 5u);
    for (auto id : raisedOn) {
        EXPECT_NE(id, mainThread);
        EXPECT_EQ(id, raisedOn.front()) << "one worker raises every event";
    }
    for (auto id : handledOn) EXPECT_EQ(id, mainThread);
}

TEST(AdNetworkThreadTest, InitializeCompletesOnTheWorker) {
    AdNetwork network;
    std::promise<std::thread::id> completedOn;
    network.Initialize([&] { completedOn.set_value(std::this_thread::get_id()); });
    network.Flush();
    auto done = completedOn.get_future();
    // A wait of zero seconds only asks whether the value is there: Flush alone must have been
    // enough for the callback to run. Taking the future after set_value is fine, as the promise
    // keeps the value.
    ASSERT_EQ(done.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_NE(done.get(), std::this_thread::get_id());
}

TEST(AdNetworkThreadTest, AnAdvertDestroyedWhileLoadingRaisesNothing) {
    AdEventLog events;
    AdNetwork network;
    auto ad = network.CreateInterstitial("inter-unit");
    events.Watch(ad->Events(), "interstitial");
    ad->Load(AdRequest{});
    // Half of the 0.5 s the other tests allow for an answer, so the load is still open when
    // Destroy comes. The 1.0 s afterwards would have completed it.
    network.Tick(0.25);
    ad->Destroy();
    network.Tick(1.0);
    network.Script("interstitial-ready");
    network.Flush();
    EXPECT_TRUE(events.Lines().empty());
    EXPECT_FALSE(ad->IsLoaded());
}

TEST(AdNetworkThreadTest, AnAnswerAlreadyHandedToTheWorkerIsNotRaisedAfterDestroy) {
    AdEventLog events;
    AdNetwork network;
    auto ad = network.CreateInterstitial("inter-unit");
    events.Watch(ad->Events(), "interstitial");
    // Hold the worker inside the video's handler so the interstitial's answer waits in its queue.
    std::promise<void> entered;
    // Released only after Destroy has returned, so Destroy must not wait for the busy worker; if
    // it did, the test would hang.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    network.RewardedVideo().Events().loaded.Add([&] {
        entered.set_value();
        released.wait();
    });
    // Loaded before the interstitial so that its answer reaches the worker first and blocks it
    // there.
    network.RewardedVideo().Load(AdRequest{}, "video-unit");
    ad->Load(AdRequest{});
    network.Tick(0.5);
    // The 10 s are an upper limit, not a delay: the wait ends as soon as the worker is inside the
    // handler.
    ASSERT_EQ(entered.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);

    ad->Destroy();
    release.set_value();
    network.Flush();
    EXPECT_TRUE(events.Lines().empty());
}

TEST(AdNetworkThreadTest, AHandlerMayDestroyItsOwnAdvert) {
    AdEventLog events;
    AdNetwork network;
    auto ad = network.CreateInterstitial("inter-unit");
    InterstitialAd* raw = ad.get();
    // Destroy ends the advert but does not free the C++ object, which ad still owns. That is why
    // IsLoaded and Show can be called on it further down.
    ad->Events().loaded.Add([raw] { raw->Destroy(); });
    // Added after the destroying handler, so the line it writes shows that a raise already under
    // way goes on to its remaining handlers.
    events.Watch(ad->Events(), "interstitial");
    ad->Load(AdRequest{});
    network.Tick(0.5);
    network.Flush();
    EXPECT_EQ(events.Lines(), Lines{"interstitial.loaded"}) << "handlers of the same raise still run";
    EXPECT_FALSE(ad->IsLoaded());
    ad->Show();
    network.Flush();
    EXPECT_FALSE(network.ShowingAd().has_value());
}

TEST(AdNetworkThreadTest, NothingBreaksWhenNoHandlerIsSet) {
    AdNetwork network;
    // A null callback must be accepted here just like an event without handlers.
    network.Initialize(nullptr);
    auto banner = network.CreateBanner("banner-unit", AdSize::Standard(), AdPosition::Bottom);
    auto interstitial = network.CreateInterstitial("inter-unit");
    banner->Load(AdRequest{});
    interstitial->Load(AdRequest{});
    network.RewardedVideo().Load(AdRequest{}, "video-unit");
    network.Tick(0.5);
    interstitial->Show();
    network.PressShowingAd();
    // Clears the interstitial off the screen; otherwise the video's Show would be refused and
    // PressClose below would not return true.
    network.Script("close");
    network.RewardedVideo().Show();
    network.Tick(5.0);
    EXPECT_TRUE(network.PressClose());
    network.Script("video-none");
    network.RewardedVideo().Load(AdRequest{}, "video-unit");
    network.Tick(0.5);
    network.Flush();
    EXPECT_FALSE(network.ShowingAd().has_value());
}

TEST(AdNetworkThreadTest, AThrowingHandlerIsLoggedOnTheMainThreadAndLaterEventsStillCome) {
    LogCapture log;
    AdEventLog events;
    AdNetwork network({.fillRate = 0.0});
    RewardedVideoAd& video = network.RewardedVideo();
    // Registered ahead of the log's own handlers. The list compared at the end has no line for
    // this failed load, only the later video.loaded.
    video.Events().failedToLoad.Add([](const std::string&) { throw std::runtime_error("handler broke"); });
    events.WatchVideo(video.Events());
    video.Load(AdRequest{}, "video-unit");
    network.Tick(0.5);
    network.Flush();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "handler broke"));

    // Makes the next load succeed although the network was built with a fill rate of 0.0.
    network.Script("video-ready");
    video.Load(AdRequest{}, "video-unit");
    network.Tick(0.5);
    network.Flush();
    EXPECT_EQ(events.Lines(), Lines{"video.loaded"});
}

TEST(AdNetworkThreadTest, AdvertsThatOutliveTheirNetworkDoNothing) {
    auto network = std::make_unique<AdNetwork>();
    auto interstitial = network->CreateInterstitial("inter-unit");
    auto banner = network->CreateBanner("banner-unit", AdSize::Standard(), AdPosition::Bottom);
    interstitial->Load(AdRequest{});
    network->Tick(0.5);
    // From here on the adverts have no network. The interstitial had its 0.5 s to load, yet it
    // must report not loaded, and commands must return without effect.
    network.reset();

    EXPECT_FALSE(interstitial->IsLoaded());
    interstitial->Load(AdRequest{});
    interstitial->Show();
    banner->Show();
    EXPECT_FALSE(banner->IsVisible());
    // Part of the test: the destructors of both adverts run with the network already gone.
    interstitial.reset();
    banner.reset();
}

}  // namespace
}  // namespace engine
