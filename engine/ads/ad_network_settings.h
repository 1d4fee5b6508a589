#pragma once
// How the stand-in network behaves. Invalid values are logged and the previous value is kept.

#include <cstdint>

#include "engine/ads/ad_events.h"

namespace engine {

struct AdNetworkSettings {
    double latencySeconds = 0.5;       // from a load to its answer
    double fillRate = 1.0;             // share of loads that fill, 0..1
    double videoSeconds = 5.0;         // a rewarded video pays out when watched this long
    double interstitialSeconds = 3.0;  // until an interstitial's close control appears
    AdReward reward{"coins", 1};
    std::uint32_t seed = 1;  // of the fill draws, so runs repeat
};

}  // namespace engine
