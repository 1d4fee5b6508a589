#pragma once
// What the network puts on screen, for the renderer to draw as placeholders.

#include <string>

#include "engine/ads/ad_format.h"

namespace engine {

// The advert that covers the whole screen while it shows.
struct FullScreenAd {
    AdKind kind = AdKind::Interstitial;
    std::string unitId;
    double secondsRemaining = 0;  // of the countdown to the close control
    bool closeAvailable = false;
    bool rewardPaid = false;  // rewarded videos only
};

// A loaded, shown banner: a strip over the game.
struct BannerStrip {
    std::string unitId;
    AdSize size;
    AdPosition position = AdPosition::Bottom;
};

}  // namespace engine
