/*
 * Shows progress as the bar's width relative to fullWidth, so the fill amount is read back from
 * the rectangle, not stored.
 */
#include "helper_library/ui/u_sliced_image_progress.h"

namespace helper {

float USlicedImageProgress::FillAmount() const {
    if (!progressTransform || fullWidth == 0) return 0;
    return progressTransform->Size().x / fullWidth;
}

void USlicedImageProgress::SetFillAmount(float value) {
    if (progressTransform)
        progressTransform->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, fullWidth * value);
}

}  // namespace helper
