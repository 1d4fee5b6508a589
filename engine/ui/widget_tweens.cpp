/*
 * Builds float tweens from a getter and a setter that work on the live widget through a raw
 * pointer. Those pointers are why each tween is linked to its widget: a step run after the widget
 * was gone would read freed memory.
 */
#include "engine/ui/widget_tweens.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void SetAnchoredY(RectTransform& rect, float y) {
    // Keeps the current x, so a horizontal move made while the y tween runs isn't undone.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

Tween MoveAnchoredY(RectTransform& rect, float y, float seconds) {
    RectTransform* r = &rect;
    return Tweens::To<float>([r] { return r->AnchoredPosition().y; },
                             [r](const float& v) { SetAnchoredY(*r, v); }, y, seconds)
        .SetTarget(r)
        .SetLink(rect);
}

Tween FadeGroup(CanvasGroup& group, float alpha, float seconds) {
    CanvasGroup* g = &group;
    return Tweens::To<float>([g] { return g->Alpha(); }, [g](const float& a) { g->SetAlpha(a); }, alpha,
                             seconds)
        .SetTarget(g)
        .SetLink(group);
}

Tween FadeGraphic(Graphic& graphic, float alpha, float seconds) {
    Graphic* g = &graphic;
    return Tweens::To<float>([g] { return g->GetColor().a; },
                             [g](const float& a) { g->SetColor(g->GetColor().WithAlpha(a)); }, alpha, seconds)
        .SetTarget(g)
        .SetLink(graphic);
}

}  // namespace engine::ui
