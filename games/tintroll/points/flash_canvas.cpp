/*
 * Lights the overlay at StartAlpha in one step, then tweens it down to 0; with no canvas group set
 * it does nothing.
 */
#include "games/tintroll/points/flash_canvas.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace tintroll {

void FlashCanvas::OnFeverFire() {
    engine::ui::CanvasGroup* group = alpha.get();
    if (!group) return;
    group->SetAlpha(StartAlpha);
    // The tween outlives this call, so it captures a Ref and checks it on every step instead of
    // holding the raw pointer.
    engine::Ref<engine::ui::CanvasGroup> target = group;
    engine::Tweens::Value(StartAlpha, 0.0f, fadeTime,
                          [target](const float& a) {
                              if (engine::ui::CanvasGroup* g = target.get()) g->SetAlpha(a);
                          })
        .SetEase(easeType)
        .SetLink(*this);
}

}  // namespace tintroll
