/*
 * Maps a world point onto a canvas in two steps: the camera gives viewport coordinates, then the
 * canvas rectangle's size scales them and moves the origin to the centre.
 */
#include "helper_library/geometry/canvas_extensions.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace helper {

glm::vec2 CanvasExtensions::WorldToCanvas(const engine::ui::Canvas& canvas, glm::vec3 world_position,
                                          const engine::Camera* camera) {
    if (!camera) camera = engine::Camera::Main();
    const engine::ui::RectTransform* rect = engine::ui::FindRect(canvas.object());
    if (!camera || !rect) {
        engine::Log::Error("WorldToCanvas: there is no camera or canvas rectangle to measure by");
        return glm::vec2(0.0f);
    }
    const glm::vec3 v = camera->WorldToViewportPoint(world_position);
    const glm::vec2 s = rect->Size();
    // On an 800 x 600 canvas the viewport point (0.75, 0.5) gives (600 - 400, 300 - 300) = (200,
    // 0).
    return {v.x * s.x - s.x * 0.5f, v.y * s.y - s.y * 0.5f};
}

}  // namespace helper
