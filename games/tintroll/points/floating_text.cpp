/*
 * Starts two tweens on the same object as it starts: one lifts it by kRise, the other fades the
 * graphics found under it.
 */
#include "games/tintroll/points/floating_text.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_tweens.h"

namespace tintroll {

void FloatingText::OnStart() {
    if (auto* rect = object().GetComponent<engine::ui::RectTransform>())
        engine::ui::MoveAnchoredY(*rect, rect->AnchoredPosition().y + kRise, kSeconds);
    // The fade waits 0.9 / 3 = 0.3 s and then takes 0.9 s, so it ends about 0.3 s after the rise.
    for (engine::ui::Graphic* g : object().GetComponentsInChildren<engine::ui::Graphic>())
        engine::ui::FadeGraphic(*g, 0, kSeconds).SetDelay(kSeconds / 3);
}

}  // namespace tintroll
