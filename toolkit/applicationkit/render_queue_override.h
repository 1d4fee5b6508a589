#pragma once
// Keeps a render queue on a material every frame, whoever changed it: the material of the renderer
// of its object (the shared one, or the renderer's own copy), or a given material.

#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace ApplicationKit {

class RenderQueueOverride : public engine::Component {
public:
    int renderQueue = static_cast<int>(engine::RenderQueue::Transparent);
    bool useSharedMaterial = true;

    void OnUpdate() override;
};

class RenderQueueOverride_Material : public engine::Component {
public:
    int renderQueue = static_cast<int>(engine::RenderQueue::Transparent);
    std::shared_ptr<engine::Material> material;

    void OnUpdate() override;
};

}  // namespace ApplicationKit
