#pragma once
// A banner strip over the game; made by AdNetwork::CreateBanner.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ads/ad_events.h"
#include "engine/ads/ad_request.h"
#include "engine/ads/ad_slot.h"

namespace engine {

class AdNetwork;

class BannerView {
public:
    ~BannerView() { Destroy(); }
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    // Only loaded and failed to load are raised for banners.
    AdEvents& Events() { return slot_->Events(); }
    void Load(const AdRequest& request);
    void Show();
    void Hide();
    bool IsVisible() const;
    // Gone from the screen and silent from here on; every later call does nothing.
    void Destroy();

private:
    friend class AdNetwork;
    BannerView(AdNetwork& network, std::shared_ptr<AdSlot> slot, std::uint64_t id)
        : network_(network), slot_(std::move(slot)), id_(id) {}

    AdNetwork& network_;
    std::shared_ptr<AdSlot> slot_;
    std::uint64_t id_;
};

}  // namespace engine
