/*
 * Blends width and colour along a strip for derived renderers, and passes finished strips to
 * AddStrip. A strip that yields no draw is skipped; otherwise the draw gets this renderer's
 * material, overrides and sorting.
 */
#include "engine/render/strip_renderer.h"

namespace engine {

StripPoint StripRenderer::PointAt(const glm::vec3& position, float t) const {
    return {position, (startWidth_ + (endWidth_ - startWidth_) * t) * widthMultiplier_,
            Color::LerpUnclamped(startColor_, endColor_, t), t};
}

void StripRenderer::SubmitStrip(RenderList& list, const std::vector<StripPoint>& points, bool closed) const {
    if (GeometryDraw* g = AddStrip(list, points, closed)) {
        g->material = MaterialAt(0);
        g->overrides = OverridesOrNull();
        g->sort = Place();
    }
}

}  // namespace engine
