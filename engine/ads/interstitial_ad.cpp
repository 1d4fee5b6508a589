/*
 * Guards each network call with the slot's attached flag, so a handle that outlives its advert
 * reads as not loaded and ignores further calls.
 */
#include "engine/ads/interstitial_ad.h"

#include "engine/ads/ad_network.h"

namespace engine {

void InterstitialAd::Load(const AdRequest& request) {
    if (slot_->Attached()) network_.Load(id_, request, nullptr);
}

bool InterstitialAd::IsLoaded() const {
    return slot_->Attached() && network_.IsLoaded(id_);
}

void InterstitialAd::Show() {
    if (slot_->Attached()) network_.Show(id_);
}

void InterstitialAd::Destroy() {
    if (slot_->Attached()) network_.Destroy(id_);
}

}  // namespace engine
