/*
 * Projects a screen point onto a rectangle's plane and gives the hit in its local space, along a
 * camera ray or, without a camera, straight along z. The other two functions build on
 * ScreenToLocalInRect, which writes localPoint only when it succeeds.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

bool ScreenToLocalInRect(const RectTransform& rt, glm::vec2 screenPoint, const Camera* camera,
                         glm::vec2& localPoint) {
    const Transform& t = rt.transform();
    glm::vec3 origin(screenPoint, 0.0f);
    glm::vec3 direction(0, 0, 1);
    if (camera) {
        Ray ray = camera->ScreenPointToRay(screenPoint);
        origin = ray.origin;
        direction = ray.direction;
    }
    glm::vec3 normal = t.Forward();
    float denom = glm::dot(direction, normal);
    if (std::abs(denom) < 1e-6f) return false;
    float distance = glm::dot(t.Position() - origin, normal) / denom;
    // Without a camera the ray starts at z 0 and the rectangle may lie on either side, so a
    // negative distance is fine there.
    if (camera && distance < 0) return false;
    glm::vec3 local = t.InverseTransformPoint(origin + direction * distance);
    // Refuses infinite or NaN coordinates so callers never compare against them.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    localPoint = glm::vec2(local);
    return true;
}

bool RectContainsScreenPoint(const RectTransform& rt, glm::vec2 screenPoint, const Camera* camera) {
    glm::vec2 local;
    return ScreenToLocalInRect(rt, screenPoint, camera, local) && rt.GetRect().Contains(local);
}

bool ScreenToLocal(const RectTransform& rt, glm::vec2 screenPoint, glm::vec2& localPoint) {
    Canvas* canvas = rt.GetCanvas();
    const Camera* camera = canvas ? canvas->RootCanvas()->EventCamera() : nullptr;
    return ScreenToLocalInRect(rt, screenPoint, camera, localPoint);
}

}  // namespace engine::ui
