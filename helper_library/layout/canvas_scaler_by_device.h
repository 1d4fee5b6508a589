#pragma once
// Before its first frame: the canvas scaler's reference resolution becomes iphoneXRes on tall
// screens and normalRes on the others.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_scaler.h"

namespace helper {

class CanvasScalerByDevice : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasScaler> canvasScaler;
    glm::vec2 normalRes{0.0f};
    glm::vec2 iphoneXRes{0.0f};

    void OnStart() override;
};

}  // namespace helper
