#pragma once
// The network's one rewarded-video object (AdNetwork::RewardedVideo). A video pays out when watched
// to the end, then closes when the player closes it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ads/ad_events.h"
#include "engine/ads/ad_request.h"
#include "engine/ads/ad_slot.h"

namespace engine {

class AdNetwork;

class RewardedVideoAd {
public:
    RewardedVideoAd(const RewardedVideoAd&) = delete;
    RewardedVideoAd& operator=(const RewardedVideoAd&) = delete;

    RewardedVideoEvents& Events() { return slot_->Events(); }
    // A load while one is under way is recorded and ignored.
    void Load(const AdRequest& request, const std::string& unitId);
    bool IsLoaded() const;
    // Does nothing unless loaded and the screen is free.
    void Show();

private:
    friend class AdNetwork;
    RewardedVideoAd(AdNetwork& network, std::shared_ptr<AdSlot> slot, std::uint64_t id)
        : network_(network), slot_(std::move(slot)), id_(id) {}

    AdNetwork& network_;
    std::shared_ptr<AdSlot> slot_;
    std::uint64_t id_;
};

}  // namespace engine
