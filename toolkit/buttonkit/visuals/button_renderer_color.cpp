/*
 * Paints the colour of the current look onto the target a variant supplies.
 */
#include "toolkit/buttonkit/visuals/button_renderer_color.h"

namespace ButtonKit {

void ButtonRenderer_ColorBase::Paint(engine::Color color) {
    // Must come first: the variants dereference their target in both TargetColor and
    // SetTargetColor.
    if (!HasTarget()) return;
    SetTargetColor(dontControlAlpha ? color.WithAlpha(TargetColor().a) : color);
}

engine::Color ButtonRenderer_MaterialColor::TargetColor() const {
    return spriteRenderer->GetMaterial()->GetColor();
}

void ButtonRenderer_MaterialColor::SetTargetColor(engine::Color color) {
    spriteRenderer->GetMaterial()->SetColor(color);
}

}  // namespace ButtonKit
