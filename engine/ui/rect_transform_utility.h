#pragma once
// Screen points against UI rectangles, through a camera (camera and world canvases) or straight
// (overlays, camera none).

#include <glm/glm.hpp>

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

// The point in the rectangle's local space where the screen point's ray meets its plane. False
// when the ray runs along the plane or meets it behind the camera.
bool ScreenToLocalInRect(const RectTransform& rt, glm::vec2 screenPoint, const Camera* camera,
                         glm::vec2& localPoint);
bool RectContainsScreenPoint(const RectTransform& rt, glm::vec2 screenPoint, const Camera* camera);
// The same through the camera of the rectangle's own canvas.
bool ScreenToLocal(const RectTransform& rt, glm::vec2 screenPoint, glm::vec2& localPoint);

}  // namespace engine::ui
