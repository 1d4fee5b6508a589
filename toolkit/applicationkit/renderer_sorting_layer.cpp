/*
 * Applies the layer and order once, in OnCreate. Nothing retries it, so an object created during a
 * pause keeps its renderer's sorting, and later edits to the fields have no effect.
 */
#include "toolkit/applicationkit/renderer_sorting_layer.h"

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "toolkit/timekit/pause_clock.h"

namespace ApplicationKit {

void RendererSortingLayer::OnCreate() {
    if (TimeKit::PauseClock::Paused()) return;
    engine::Renderer* renderer = object().GetComponent<engine::Renderer>();
    if (!renderer) return;
    renderer->SetSortingLayerName(sortingLayerName);
    renderer->SetSortingOrder(orderInLayer);
}

}  // namespace ApplicationKit
