/*
 * Both components run the same check each update: the material's queue is compared with the wanted
 * one and written only when it differs. A null material is skipped.
 */
#include "toolkit/applicationkit/render_queue_override.h"

#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace ApplicationKit {
namespace {

void Keep(engine::Material* material, int queue) {
    if (material && material->GetRenderQueue() != queue) material->SetRenderQueue(queue);
}

}  // namespace

void RenderQueueOverride::OnUpdate() {
    // Looked up on each update, so a renderer added or replaced later is handled too.
    engine::Renderer* renderer = object().GetComponent<engine::Renderer>();
    if (!renderer) return;
    Keep(useSharedMaterial ? renderer->SharedMaterial().get() : renderer->GetMaterial().get(), renderQueue);
}

void RenderQueueOverride_Material::OnUpdate() {
    Keep(material.get(), renderQueue);
}

}  // namespace ApplicationKit
