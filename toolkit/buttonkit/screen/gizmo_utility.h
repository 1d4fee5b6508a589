#pragma once
// Editor drawing of the kit's shapes through the host's gizmos; each call puts back the drawing
// colour it found.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/camera.h"
#include "toolkit/buttonkit/screen/screen_rectangle.h"

namespace ButtonKit {

class GizmoUtility {
public:
    // Joins the points in order and back to the first.
    static void DrawLoop(const std::vector<glm::vec3>& points, engine::Color color);
    // The docked rectangle's outline just beyond the camera's near plane; nothing without a camera.
    static void DrawScreenRectangleGizmo(const ScreenRectangle& screenRectangle, engine::Color color,
                                         const engine::Camera* camera);
};

}  // namespace ButtonKit
