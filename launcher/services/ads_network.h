#pragma once
// The only component that talks to the ad network: one bottom banner for the whole run, interstitials
// on request, and rewarded videos whose reward and close events become the facade's routines.
// The network raises events on its worker thread; the handlers only post to the main loop's queue
// (AdsPump), so everything here runs on the main loop.

#include <memory>

#include "engine/ads/ad_request.h"
#include "engine/core/single_instance.h"
#include "engine/time/routine.h"

namespace engine {
struct AdEvents;
class BannerView;
class InterstitialAd;
class RewardedVideoAd;
}  // namespace engine

namespace launcher {

class AdsNetwork : public engine::SingleInstance<AdsNetwork> {
public:
    AdsNetwork();
    ~AdsNetwork() override;

    void RequestBanner();
    void ShowBaner();
    void HideBaner();
    void DestroyBanner();

    void RequestInterstitial();
    bool CheckInsterstitialAvailable() const;
    void ShowInterstitial();
    void DestroyInterstitial();

    void RequestVideo();
    bool CheckVideoAvailable() const;
    void ShowVideo();

    // The request interstitials are loaded with.
    static engine::AdRequest CreateAdRequest();

    void OnCreate() override;
    void OnStart() override;

private:
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();
    void AttachLogHandlers(engine::AdEvents& events, const char* what);
    engine::Routine ShowBannerAtEndOfFrame();
    engine::Routine DestroyInterstitialAgain();

    std::unique_ptr<engine::BannerView> bannerView_;
    std::unique_ptr<engine::InterstitialAd> interstitial_;
    // A replaced interstitial is kept until the next replacement, so one still on screen is not cut off.
    std::unique_ptr<engine::InterstitialAd> replacedInterstitial_;
    engine::RewardedVideoAd* rewardBasedVideo_ = nullptr;
    bool rewardBasedEventHandlersSet_ = false;
    bool isReceiveReward_ = false;
};

}  // namespace launcher
