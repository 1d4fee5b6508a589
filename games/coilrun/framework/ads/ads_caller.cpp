/*
 * Keeps the handler before starting the ad, so even an end reported during the start reaches it.
 */
#include "games/coilrun/framework/ads/ads_caller.h"

namespace coilrun::AdsKit {

void AdsCaller::NotifyRewardAdEnd(bool success) {
    if (onRewardedAdEnd) onRewardedAdEnd(success);
}

void AdsCaller::ShowRewardedAd(std::function<void(bool)> handler) {
    onRewardedAdEnd = std::move(handler);
    ShowRewardedAd();
}

}  // namespace coilrun::AdsKit
