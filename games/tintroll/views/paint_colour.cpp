/*
 * Treats a material as a blend when it has both "_Color1" and "_Color2", and as a single colour
 * otherwise. PutPaint uses that test to decide whether to swap the material, and PaintColourAt to
 * work out the colour.
 */
#include "games/tintroll/views/paint_colour.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace tintroll {

namespace {

bool IsBlend(const engine::Material& m) { return m.HasProperty("_Color1") && m.HasProperty("_Color2"); }

}  // namespace

engine::Color PaintColourAt(const engine::Material& m, float z) {
    if (!IsBlend(m)) return m.GetColor();
    const float start = m.GetFloat("_FogStart"), end = m.GetFloat("_FogEnd");
    // From -3 to 3, z = 0 gives 0.5 and z = 5 is clamped to 1, pure "_Color1". An empty or
    // inverted range gives 0.5 and avoids a division by zero.
    const float t = end > start ? std::clamp((z - start) / (end - start), 0.0f, 1.0f) : 0.5f;
    return engine::Color::Lerp(m.GetColor("_Color2"), m.GetColor("_Color1"), t);
}

void PutPaint(engine::Renderer& renderer, const std::shared_ptr<engine::Material>& paint) {
    if (!paint) return;
    if (!IsBlend(*paint)) renderer.SetSharedMaterial(paint);
    // Written for both kinds of paint, so a "_Color" override left by an earlier paint is replaced
    // too.
    renderer.Overrides().SetColor("_Color", PaintColourAt(*paint, renderer.transform().Position().z));
}

}  // namespace tintroll
