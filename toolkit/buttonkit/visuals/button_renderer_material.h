#pragma once
// Button looks as two materials swapped on a renderer.

#include <memory>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "toolkit/buttonkit/visuals/button_renderer.h"

namespace ButtonKit {

class ButtonRenderer_Material : public ButtonRenderer {
public:
    engine::Ref<engine::Renderer> buttonRenderer;
    std::shared_ptr<engine::Material> up;
    std::shared_ptr<engine::Material> down;

    void SetUp() override;
    void SetDown() override;
};

}  // namespace ButtonKit
