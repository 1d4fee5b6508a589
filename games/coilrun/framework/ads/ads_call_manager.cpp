/*
 * Passes each ad request to the one selected caller, and does without when there is none. A
 * rewarded ad's result travels back the other way: the caller reports to a callback made in
 * ShowRewardedAd, which leads through OnRewardedAdEnd to the handler kept here.
 */
#include "games/coilrun/framework/ads/ads_call_manager.h"

#include <string>

#include "engine/core/log.h"

namespace coilrun::AdsKit {
namespace {

const char* Word(bool value) {
    return value ? "True" : "False";
}

}  // namespace

bool AdsCallManager::BannerAvailable() const {
    const AdsCaller* caller = caller_.get();
    return caller && caller->BannerAvailable();
}

bool AdsCallManager::InterstitialAvailable() const {
    const AdsCaller* caller = caller_.get();
    return caller && caller->InterstitialAvailable();
}

bool AdsCallManager::RewardedAdAvailable() const {
    const AdsCaller* caller = caller_.get();
    return caller && caller->RewardedAdAvailable();
}

// The old caller is shut down before the new one starts, so the two are not active together. Null
// leaves the manager without a caller.
void AdsCallManager::Select(AdsCaller* caller) {
    if (AdsCaller* current = caller_.get()) current->Terminate();
    caller_ = caller;
    if (caller) caller->Initialize();
}

void AdsCallManager::ShowInterstitial() {
    engine::Log::Info("AdsCallManager : ShowInterstitial");
    if (AdsCaller* caller = caller_.get()) caller->ShowInterstitial();
}

void AdsCallManager::ShowBanner(bool visible) {
    engine::Log::Info(std::string("AdsCallManager : ShowBanner : ") + Word(visible));
    if (AdsCaller* caller = caller_.get()) caller->ShowBanner(visible);
}

void AdsCallManager::DestroyBanner() {
    engine::Log::Info("AdsCallManager : DestroyBanner");
    if (AdsCaller* caller = caller_.get()) caller->DestroyBanner();
}

void AdsCallManager::ShowRewardedAd(std::function<void(bool)> handler) {
    engine::Log::Info("AdsCallManager : ShowRewardedAd");
    // Kept before the caller is asked, so that an ad ending inside the call below already finds
    // its handler.
    onRewardAdEnd_ = std::move(handler);
    AdsCaller* caller = caller_.get();
    if (!caller) return;
    // The reference is tested when the ad ends, so a report arriving after the manager is gone is
    // dropped.
    caller->ShowRewardedAd([self = engine::Ref<AdsCallManager>(this)](bool success) {
        if (self) self->OnRewardedAdEnd(success);
    });
}

void AdsCallManager::OnRewardedAdEnd(bool success) {
    engine::Log::Info(std::string("AdsCallManager : OnRewardedAdEnd : ") + Word(success));
    if (onRewardAdEnd_) onRewardAdEnd_(success);
}

void AdsCallManager::OnCreate() {
    ClaimInstance(engine::kFirstWins);
}

void AdsCallManager::OnDestroy() {
    ReleaseInstance();
}

}  // namespace coilrun::AdsKit
