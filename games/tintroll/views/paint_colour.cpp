#include "games/tintroll/views/paint_colour.h"

#include <algorithm>

#include "engine/render/material.h"

namespace tintroll {

engine::Color PaintColourAt(const engine::Material& m, float z) {
    if (m.HasProperty("_Color")) return m.GetColor();
    const float start = m.GetFloat("_FogStart"), end = m.GetFloat("_FogEnd");
    const float t = end > start ? std::clamp((z - start) / (end - start), 0.0f, 1.0f) : 0.5f;
    return engine::Color::Lerp(m.GetColor("_Color2"), m.GetColor("_Color1"), t);
}

}  // namespace tintroll
