/*
 * Derives a group's alpha from a graphic's alpha.
 */
#include "toolkit/mesh/link_ui_alpha_to_group_alpha.h"

namespace mz {

void LinkUiAlphaToGroupAlpha::UpdateLink() {
    engine::ui::Graphic* from = rendererFrom.get();
    engine::ui::CanvasGroup* to = groupTo.get();
    if (!from || !to) return;
    // Alpha 0.4 with scale 0.5 gives 1 - 0.6 x 0.5 = 0.7.
    to->SetAlpha(1 - (1 - from->GetColor().a) * scale);
}

}  // namespace mz
