#pragma once
// A world point as a position on a UI canvas, relative to the canvas's centre in canvas units.

#include <glm/glm.hpp>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace helper {

class CanvasExtensions {
public:
    // Through camera, or the main camera when none is given; (0, 0), logged, with no camera at all.
    static glm::vec2 WorldToCanvas(const engine::ui::Canvas& canvas, glm::vec3 world_position,
                                   const engine::Camera* camera = nullptr);
};

}  // namespace helper
