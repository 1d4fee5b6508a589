#include "engine/ui/widget_tweens.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace swishbolt {

void SetAnchoredY(engine::ui::RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

engine::Tween MoveAnchoredY(engine::ui::RectTransform& rect, float y, float seconds) {
    engine::ui::RectTransform* r = &rect;
    return engine::Tweens::To<float>([r] { return r->AnchoredPosition().y; },
                                     [r](const float& v) { SetAnchoredY(*r, v); }, y, seconds)
        .SetTarget(r)
        .SetLink(rect);
}

engine::Tween FadeGroup(engine::ui::CanvasGroup& group, float alpha, float seconds) {
    engine::ui::CanvasGroup* g = &group;
    return engine::Tweens::To<float>([g] { return g->Alpha(); }, [g](const float& a) { g->SetAlpha(a); },
                                     alpha, seconds)
        .SetTarget(g)
        .SetLink(group);
}

engine::Tween FadeGraphic(engine::ui::Graphic& graphic, float alpha, float seconds) {
    engine::ui::Graphic* g = &graphic;
    return engine::Tweens::To<float>([g] { return g->GetColor().a; },
                                     [g](const float& a) { g->SetColor(g->GetColor().WithAlpha(a)); }, alpha,
                                     seconds)
        .SetTarget(g)
        .SetLink(graphic);
}

}  // namespace swishbolt
