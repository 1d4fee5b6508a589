#pragma once
// Paces full-screen ads on top of the launcher's facade. Good moments for an ad (placements: the
// game over, the confirmed game over, the end of a rate opportunity) are reported as opportunities;
// the manager asks the launcher for an interstitial only when interstitialFrequency of them have
// come and DelayBetweenInterstitial seconds have passed since the last ask (60 s before the first of
// the install, 30 s between later ones; the manager's creation counts as the last ask). The launcher
// paces on top. Its presence in the scene also means a continue needs a video.
//
// The wall clock (engine::Clock) times the pacing; only the first-interstitial flag is stored
// ("AdsManager_FirstInterstitial", 1 until the first ask of the install, then 0). Banners and
// rewarded ads of its own go through the AdsCallManager's provider, if any.

#include <functional>

#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "engine/time/clock.h"

namespace coilrun::AdsKit {

class AdsManager : public engine::SingleInstance<AdsManager> {
public:
    static constexpr const char* firstInterstitial_keySave = "AdsManager_FirstInterstitial";

    static inline engine::Event<bool> onRewardedAdEnd;
    static inline engine::Event<bool> onShowBanner;

    bool debug_testInterstitial = false;  // every opportunity asks
    int interstitialFrequency = 1;
    float firstDelayBetweenInterstitial = 60;
    float delayBetweenInterstitial = 30;

    void NotifyInterstitialPlacementOpportunity();
    int InterstitialOpportunityCount() const { return interstitialOpportunityCount_; }

    static bool FirstInterstitial();
    static void SetFirstInterstitial(bool first);
    float DelayBetweenInterstitial() const;
    float GetElapsedTimeSinceLastInterstitial() const;
    void SaveLastInterstitialTime();
    void ClearInterstitialCounter() { interstitialOpportunityCount_ = 0; }

    // The provider layer's interstitial; true.
    bool ShowInterstitial();
    void ShowBanner(bool visible);
    void ShowRewardedAd(std::function<void(bool)> handler);
    bool RewardedAdAvailable() const;
    bool RewardedVideoInProgress() const { return rewardedVideoInProgress_; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnRewardedAdEnd(bool success);

    int interstitialOpportunityCount_ = 0;
    bool rewardedVideoInProgress_ = false;
    engine::Clock::TimePoint lastInterstitialTime_{};
    std::function<void(bool)> _onRewardedAdEnd;
    int temp_ = 0;
};

}  // namespace coilrun::AdsKit
