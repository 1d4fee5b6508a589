/*
 * Forwards to the network while the slot is attached; Load also names the unit, by pointer to the
 * caller's string.
 */
#include "engine/ads/rewarded_video_ad.h"

#include "engine/ads/ad_network.h"

namespace engine {

void RewardedVideoAd::Load(const AdRequest& request, const std::string& unitId) {
    if (slot_->Attached()) network_.Load(id_, request, &unitId);
}

bool RewardedVideoAd::IsLoaded() const {
    return slot_->Attached() && network_.IsLoaded(id_);
}

void RewardedVideoAd::Show() {
    if (slot_->Attached()) network_.Show(id_);
}

}  // namespace engine
