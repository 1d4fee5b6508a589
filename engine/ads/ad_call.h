#pragma once
// One call an app made on the ad network, as the network's record keeps it.

#include <optional>
#include <string>

#include "engine/ads/ad_request.h"

namespace engine {

struct AdCall {
    std::string what;    // e.g. "interstitial.load", "video.show", "script"
    std::string unitId;  // empty for calls that name no advert
    std::optional<AdRequest> request;
    std::string detail;  // arguments that are not a request, e.g. "320x50 bottom"
};

}  // namespace engine
