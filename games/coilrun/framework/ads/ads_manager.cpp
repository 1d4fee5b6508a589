/*
 * Runs two separate paths. Reported opportunities are counted and timed here and go to the
 * launcher's facade, while direct interstitials, banners and rewarded ads go to the AdsCallManager
 * without pacing. The paths meet when a rewarded ad ends, since that clears the opportunity count.
 */
#include "games/coilrun/framework/ads/ads_manager.h"

#include <chrono>
#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/prefs/prefs.h"
#include "games/coilrun/framework/ads/ads_call_manager.h"
#include "launcher/services/ads_all.h"

namespace coilrun::AdsKit {

bool AdsManager::FirstInterstitial() {
    return engine::Prefs::GetInt(firstInterstitial_keySave, 1) != 0;
}

void AdsManager::SetFirstInterstitial(bool first) {
    engine::Prefs::SetInt(firstInterstitial_keySave, first ? 1 : 0);
}

float AdsManager::DelayBetweenInterstitial() const {
    return FirstInterstitial() ? firstDelayBetweenInterstitial : delayBetweenInterstitial;
}

float AdsManager::GetElapsedTimeSinceLastInterstitial() const {
    return std::chrono::duration<float>(engine::Clock::Now() - lastInterstitialTime_).count();
}

void AdsManager::SaveLastInterstitialTime() {
    lastInterstitialTime_ = engine::Clock::Now();
}

void AdsManager::NotifyInterstitialPlacementOpportunity() {
    // Saturates, as a count wrapping to a negative number would fall below the frequency again.
    interstitialOpportunityCount_ = engine::SaturatingAdd(interstitialOpportunityCount_, 1);
    temp_ = engine::SaturatingAdd(temp_, 1);
    // Refused opportunities still count. With a frequency of 2 and a delay of 30 s, one at 10 s
    // fails both tests, one at 20 s fails only on time, and one at 40 s passes.
    if (!debug_testInterstitial && (GetElapsedTimeSinceLastInterstitial() < DelayBetweenInterstitial() ||
                                    interstitialOpportunityCount_ < interstitialFrequency))
        return;
    // Flag and time are updated before the facade is looked up, so an ask uses up its turn even
    // when nothing can be shown.
    SetFirstInterstitial(false);
    SaveLastInterstitialTime();
    if (launcher::AdsAll* ads = launcher::AdsAll::Instance())
        ads->ShowInterstitial();
    else
        engine::Log::Warning("AdsManager: no advertising facade; no interstitial shown");
    interstitialOpportunityCount_ = 0;
}

bool AdsManager::ShowInterstitial() {
    engine::Log::Info("AdsManager : ShowInterstitial");
    if (AdsCallManager* calls = AdsCallManager::Instance()) calls->ShowInterstitial();
    return true;
}

void AdsManager::ShowBanner(bool visible) {
    onShowBanner.Invoke(visible);
    if (AdsCallManager* calls = AdsCallManager::Instance()) calls->ShowBanner(visible);
}

void AdsManager::ShowRewardedAd(std::function<void(bool)> handler) {
    _onRewardedAdEnd = std::move(handler);
    // Set before the provider is called; otherwise an ad ending within the call would be ignored
    // by OnRewardedAdEnd.
    rewardedVideoInProgress_ = true;
    AdsCallManager* calls = AdsCallManager::Instance();
    if (!calls) return;
    calls->ShowRewardedAd([self = engine::Ref<AdsManager>(this)](bool success) {
        if (self) self->OnRewardedAdEnd(success);
    });
}

void AdsManager::OnRewardedAdEnd(bool success) {
    // Lets one report through per ad, so a repeated one cannot run the handler again.
    if (!rewardedVideoInProgress_) return;
    engine::Log::Info(std::string("AdsManager : OnRewardedAdEnd : ") + (success ? "True" : "False"));
    interstitialOpportunityCount_ = 0;
    // Cleared before the listeners run, so they already see the video as finished.
    rewardedVideoInProgress_ = false;
    onRewardedAdEnd.Invoke(success);
    if (_onRewardedAdEnd) _onRewardedAdEnd(success);
}

bool AdsManager::RewardedAdAvailable() const {
    const AdsCallManager* calls = AdsCallManager::Instance();
    return calls && calls->RewardedAdAvailable();
}

void AdsManager::OnCreate() {
    if (!ClaimInstance(engine::kFirstWinsWarned)) return;
    SaveLastInterstitialTime();
}

void AdsManager::OnDestroy() {
    ReleaseInstance();
}

}  // namespace coilrun::AdsKit
