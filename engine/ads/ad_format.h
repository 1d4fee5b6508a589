#pragma once
// What kind of advert, how big a banner is and where it sits.

namespace engine {

enum class AdKind { Banner, Interstitial, RewardedVideo };

const char* AdKindName(AdKind kind);

// In density-independent pixels, as phone networks size banners.
struct AdSize {
    int width = 0;
    int height = 0;

    static constexpr AdSize Standard() { return {320, 50}; }
    friend bool operator==(const AdSize&, const AdSize&) = default;
};

enum class AdPosition { Top, Bottom };

}  // namespace engine
