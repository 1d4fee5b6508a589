#pragma once
// The provider layer's switchboard: the selected AdsCaller (none until a selector picks one) shows
// the manager's interstitials, banners and rewarded ads. Without a caller nothing is shown and no
// rewarded ad is available. A second copy destroys itself without a warning.

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "games/coilrun/framework/ads/ads_caller.h"

namespace coilrun::AdsKit {

class AdsCallManager : public engine::SingleInstance<AdsCallManager> {
public:
    bool editor_rewardedAdAvailable = true;
    bool editor_interstitialAvailable = true;

    AdsCaller* Caller() const { return caller_.get(); }
    bool BannerAvailable() const;
    bool InterstitialAvailable() const;
    bool RewardedAdAvailable() const;

    // Terminates the current caller, then initialises the new one.
    void Select(AdsCaller* caller);
    void ShowInterstitial();
    void ShowBanner(bool visible);
    void DestroyBanner();
    void ShowRewardedAd(std::function<void(bool)> handler);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnRewardedAdEnd(bool success);

    std::function<void(bool)> onRewardAdEnd_;
    engine::Ref<AdsCaller> caller_;
};

}  // namespace coilrun::AdsKit
