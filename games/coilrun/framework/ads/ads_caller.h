#pragma once
// One ad provider of the framework's provider layer. The base answers that everything is available
// and shows nothing; a provider overrides what it can do and reports a rewarded ad's end through
// NotifyRewardAdEnd. No provider ships with the game: its ads go through the launcher.

#include <functional>

#include "engine/core/component.h"

namespace coilrun::AdsKit {

class AdsCaller : public engine::Component {
public:
    std::function<void(bool)> onRewardedAdEnd;

    virtual bool BannerAvailable() const { return true; }
    virtual bool InterstitialAvailable() const { return true; }
    virtual bool RewardedAdAvailable() const { return true; }
    virtual void ShowInterstitial() {}
    virtual void ShowBanner(bool /*visible*/) {}
    virtual void DestroyBanner() {}
    virtual void ShowRewardedAd() {}
    virtual void NotifyRewardAdEnd(bool success);
    virtual void Initialize() {}
    virtual void Terminate() {}

    // Keeps the handler for the end of this ad, then shows it.
    void ShowRewardedAd(std::function<void(bool)> handler);
};

}  // namespace coilrun::AdsKit
