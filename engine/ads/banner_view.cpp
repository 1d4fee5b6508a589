/*
 * Forwards calls to the network under this banner's id, checking the slot first because the
 * network reference must not be used once the slot is detached.
 */
#include "engine/ads/banner_view.h"

#include "engine/ads/ad_network.h"

namespace engine {

void BannerView::Load(const AdRequest& request) {
    if (slot_->Attached()) network_.Load(id_, request, nullptr);
}

void BannerView::Show() {
    if (slot_->Attached()) network_.Show(id_);
}

void BannerView::Hide() {
    if (slot_->Attached()) network_.Hide(id_);
}

bool BannerView::IsVisible() const {
    return slot_->Attached() && network_.IsVisible(id_);
}

void BannerView::Destroy() {
    if (slot_->Attached()) network_.Destroy(id_);
}

}  // namespace engine
