#pragma once
// A full-screen advert shown between plays; made by AdNetwork::CreateInterstitial. One show per load.

#include <cstdint>
#include <memory>

#include "engine/ads/ad_events.h"
#include "engine/ads/ad_request.h"
#include "engine/ads/ad_slot.h"

namespace engine {

class AdNetwork;

class InterstitialAd {
public:
    ~InterstitialAd() { Destroy(); }
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    AdEvents& Events() { return slot_->Events(); }
    // A load while one is under way is recorded and ignored.
    void Load(const AdRequest& request);
    bool IsLoaded() const;
    // Does nothing unless loaded and the screen is free.
    void Show();
    // Silent from here on, also for events already due; a showing advert leaves the screen.
    void Destroy();

private:
    friend class AdNetwork;
    InterstitialAd(AdNetwork& network, std::shared_ptr<AdSlot> slot, std::uint64_t id)
        : network_(network), slot_(std::move(slot)), id_(id) {}

    AdNetwork& network_;
    std::shared_ptr<AdSlot> slot_;
    std::uint64_t id_;
};

}  // namespace engine
