#pragma once
// The game's own advertising class. No network is behind it: its queries answer yes and its requests
// do nothing; the game's real adverts go through the launcher's facade, which it calls beside this.

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace swishbolt {

class AdManager : public engine::Component {
public:
    // Settings that hold the network's application keys; empty unless set.
    static constexpr const char* kIosKeySetting = "swishbolt.ads.ios_key";
    static constexpr const char* kAndroidKeySetting = "swishbolt.ads.android_key";

    static bool HasRewardedVideoReady() { return true; }
    static bool HasIntersitialReady() { return true; }
    // onComplete is never called.
    static void ShowInterstitial(const std::function<void()>& onComplete);
    static void ShowRewardedVideo(const std::function<void(bool)>& onComplete);
    static void ShowBanner(const std::function<void(float)>& onBannerDisplayed);
    static void DestroyBanner() {}
    static void FetchVideos() {}
    static void FetchInterstitials();

    static std::string IosKey();
    static std::string AndroidKey();

    // Handlers of a network's events: each only writes its line to the log.
    void OnRewardedVideoLoadedEvent();
    void OnRewardedVideoSucceed();
    void OnRewardedVideoReceivedRewardEvent();
    void OnRewardedVideoFailedToPlay(const std::string& adUnitId);
    void OnRewardedVideoClickedEvent();
    void OnRewardedVideoClosedEvent();
    void OnRewardedVideoFailedEvent(const std::string& errorMsg);
    void OnInterstitialLoaded();
    void OnInterstitialFailed(const std::string& errorMsg);
    void OnInterstitialShown();
    void OnInterstitialClicked();
    void OnInterstitialDismissed();
    void OnAdClicked();
};

}  // namespace swishbolt
