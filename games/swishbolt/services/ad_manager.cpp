/*
 * Accepts the game's advert calls without showing anything: the show requests return at once, the
 * key getters read the engine settings, and the event handlers write to the log. It keeps no
 * state, so the calls may come in any order.
 */
#include "games/swishbolt/services/ad_manager.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace swishbolt {

// The callback is dropped here, so work that must happen, such as resuming play, cannot be left to
// it.
void AdManager::ShowInterstitial(const std::function<void()>&) {}
void AdManager::ShowRewardedVideo(const std::function<void(bool)>&) {}
void AdManager::ShowBanner(const std::function<void(float)>&) {}
void AdManager::FetchInterstitials() {
    engine::Log::Info("FetchInterstitials");
}

// Read afresh on each call, so a setting changed at run time shows in the next result.
std::string AdManager::IosKey() {
    return engine::Settings::GetString(kIosKeySetting);
}
std::string AdManager::AndroidKey() {
    return engine::Settings::GetString(kAndroidKeySetting);
}

void AdManager::OnRewardedVideoLoadedEvent() {
    engine::Log::Info("onRewardedVideoLoadedEvent");
}
void AdManager::OnRewardedVideoSucceed() {
    engine::Log::Info("onRewardedVideoSucceed");
}
void AdManager::OnRewardedVideoReceivedRewardEvent() {
    engine::Log::Info("onRewardedVideoReceivedRewardEvent");
}
void AdManager::OnRewardedVideoFailedToPlay(const std::string&) {
    engine::Log::Info("onRewardedVideoFailedToPlay");
}
void AdManager::OnRewardedVideoClickedEvent() {
    engine::Log::Info("onRewardedVideoClickedEvent");
}
void AdManager::OnRewardedVideoClosedEvent() {
    engine::Log::Info("onRewardedVideoClosedEvent");
}
void AdManager::OnRewardedVideoFailedEvent(const std::string&) {
    engine::Log::Info("onRewardedVideoFailedEvent");
}
void AdManager::OnInterstitialLoaded() {
    engine::Log::Info("onInterstitialLoaded");
}
// The message is appended to the line: "no fill" logs "onInterstitialFailed : no fill".
void AdManager::OnInterstitialFailed(const std::string& errorMsg) {
    engine::Log::Info("onInterstitialFailed : " + errorMsg);
}
void AdManager::OnInterstitialShown() {
    engine::Log::Info("onInterstitialShown");
}
void AdManager::OnInterstitialClicked() {
    engine::Log::Info("onInterstitialClicked");
}
void AdManager::OnInterstitialDismissed() {
    engine::Log::Info("onInterstitialDismissed");
}
void AdManager::OnAdClicked() {
    engine::Log::Info("onAdClicked");
}

}  // namespace swishbolt
