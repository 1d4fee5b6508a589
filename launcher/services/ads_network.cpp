/*
 * Creates, loads, shows and replaces the banner, the interstitial and the rewarded video on the
 * network owned by AdsPump. Banner and video are requested at start, while interstitials wait for
 * AdsAll's periodic request. Event handlers run on the network's worker and touch no component
 * state; they post jobs that the pump drains on the main loop. From there a reward or an
 * unrewarded close starts the matching routine on AdsAll, and each close loads the next video.
 */
#include "launcher/services/ads_network.h"

#include <chrono>

#include "engine/ads/banner_view.h"
#include "engine/ads/interstitial_ad.h"
#include "engine/ads/rewarded_video_ad.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/ads_pump.h"
#include "launcher/services/data_game.h"

namespace launcher {
namespace {

constexpr float kSecondDestroyDelay = 5.0f;

}  // namespace

// Constructor and destructor are defined here, where the ad types are complete; the header only
// forward-declares them, and unique_ptr needs the full type to delete its object.
AdsNetwork::AdsNetwork() = default;
AdsNetwork::~AdsNetwork() = default;

void AdsNetwork::OnCreate() {
    ClaimInstance(engine::kNewestWins);
}

void AdsNetwork::OnStart() {
    engine::AdNetwork& network = AdsPump::Current().Network();
    network.SetPauseAppWhileAdShows(true);
    network.Initialize([] {});
    RequestBanner();
    StartRoutine(ShowBannerAtEndOfFrame());
    RequestVideo();
}

engine::Routine AdsNetwork::ShowBannerAtEndOfFrame() {
    co_await engine::WaitEndOfFrame();
    ShowBaner();
}

void AdsNetwork::AttachLogHandlers(engine::AdEvents& events, const char* what) {
    // Runs on the worker, where the log may not be written: post the line to the main loop.
    engine::MainThreadQueue* queue = &AdsPump::Current().Queue();
    // Copied into a string that each handler holds by value, because the handlers outlive this
    // call. They capture the queue and not this component, so they don't depend on its lifetime.
    std::string name = what;
    auto post = [queue](std::string line) { queue->Post([line] { engine::Log::Info(line); }); };
    events.loaded.Add([post, name] { post(name + " loaded"); });
    events.failedToLoad.Add([post, name](const std::string& why) { post(name + " failed to load: " + why); });
    events.opening.Add([post, name] { post(name + " opening"); });
    events.closed.Add([post, name] { post(name + " closed"); });
    events.leftApplication.Add([post, name] { post(name + " left the application"); });
}

void AdsNetwork::RequestBanner() {
    // The old banner is taken down before its replacement is created, so the two never share the
    // bottom strip.
    if (bannerView_) bannerView_->Destroy();
    bannerView_ = AdsPump::Current().Network().CreateBanner(
        DataGame::AdsBannerAndorid(), engine::AdSize::Standard(), engine::AdPosition::Bottom);
    AttachLogHandlers(bannerView_->Events(), "banner");
    bannerView_->Load(engine::AdRequest{});
}

void AdsNetwork::ShowBaner() {
    if (bannerView_) bannerView_->Show();
}

void AdsNetwork::HideBaner() {
    if (bannerView_) bannerView_->Hide();
}

void AdsNetwork::DestroyBanner() {
    if (!bannerView_) return;
    bannerView_->Hide();
    bannerView_->Destroy();
}

engine::AdRequest AdsNetwork::CreateAdRequest() {
    using namespace std::chrono;
    return engine::AdRequestBuilder()
        .AddTestDevice("SIMULATOR")
        .AddKeyword("game")
        .SetGender(engine::AdGender::Male)
        .SetBirthday(year{1985} / January / day{1})
        .TagForChildDirectedTreatment(false)
        .AddExtra("color_bg", "9B30FF")
        .Build();
}

void AdsNetwork::RequestInterstitial() {
    // Must come before the assignment below, which would otherwise delete an interstitial that may
    // be on screen. With requests A, B and C, the third frees A, parks B and loads C.
    replacedInterstitial_ = std::move(interstitial_);
    interstitial_ = AdsPump::Current().Network().CreateInterstitial(DataGame::AdsInerstitialAndorid());
    // Each request makes a new ad object with its own events, so the handlers are attached every
    // time, and before Load so that no early event is missed.
    AttachLogHandlers(interstitial_->Events(), "interstitial");
    interstitial_->Load(CreateAdRequest());
}

bool AdsNetwork::CheckInsterstitialAvailable() const {
    // False while a requested ad is still loading, not only when none was requested.
    return interstitial_ && interstitial_->IsLoaded();
}

void AdsNetwork::ShowInterstitial() {
    if (CheckInsterstitialAvailable()) interstitial_->Show();
}

void AdsNetwork::DestroyInterstitial() {
    if (interstitial_) interstitial_->Destroy();
    interstitial_.reset();
    StartRoutine(DestroyInterstitialAgain());
}

engine::Routine AdsNetwork::DestroyInterstitialAgain() {
    // Restarting the 30 s count keeps the periodic request out of the 5 s wait. If the count stood
    // at 28 s, a new interstitial would be requested 2 s later and then destroyed by the second
    // pass below.
    if (AdsAll* facade = AdsAll::Instance()) facade->RestartInterstitialRequestCount();
    co_await engine::WaitSeconds(kSecondDestroyDelay);
    // The member is read again after the wait, as it may be empty or hold a newer ad by then.
    if (interstitial_) interstitial_->Destroy();
}

void AdsNetwork::RequestVideo() {
    // The rewarded video is one object owned by the network and reused for each load, hence a
    // plain pointer here and no unique_ptr.
    rewardBasedVideo_ = &AdsPump::Current().Network().RewardedVideo();
    rewardBasedVideo_->Load(engine::AdRequest{}, DataGame::AdsReWardD());
    // Since that object survives reloads, its handlers are added once. Adding them on each request
    // would pay one reward several times.
    if (rewardBasedEventHandlersSet_) return;
    rewardBasedEventHandlersSet_ = true;
    engine::MainThreadQueue* queue = &AdsPump::Current().Queue();
    // The handlers hold a Ref because a posted job may run after this component is destroyed; the
    // job then finds null and does nothing.
    engine::Ref<AdsNetwork> self(this);
    rewardBasedVideo_->Events().rewarded.Add([queue, self](const engine::AdReward&) {
        queue->Post([self] {
            if (AdsNetwork* adapter = self.get()) adapter->HandleRewardBasedVideoRewarded();
        });
    });
    rewardBasedVideo_->Events().closed.Add([queue, self] {
        queue->Post([self] {
            if (AdsNetwork* adapter = self.get()) adapter->HandleRewardBasedVideoClosed();
        });
    });
}

bool AdsNetwork::CheckVideoAvailable() const {
    return rewardBasedVideo_ && rewardBasedVideo_->IsLoaded();
}

void AdsNetwork::ShowVideo() {
    if (!CheckVideoAvailable()) return;
    // Cleared for each showing, so a reward from an earlier video can't hide that this one was
    // closed without one.
    isReceiveReward_ = false;
    rewardBasedVideo_->Show();
}

void AdsNetwork::HandleRewardBasedVideoRewarded() {
    // Remembered for the close event, which uses it to skip the fail routine. The routine is
    // started on the facade, not on this adapter.
    isReceiveReward_ = true;
    if (AdsAll* facade = AdsAll::Instance()) facade->StartRoutine(facade->ReWardVideoDelay());
}

void AdsNetwork::HandleRewardBasedVideoClosed() {
    // The next video is loaded first, whether or not this one paid out.
    RequestVideo();
    if (isReceiveReward_) return;
    if (AdsAll* facade = AdsAll::Instance()) facade->StartRoutine(facade->ReWardVideoFailDelay());
}

}  // namespace launcher
