/*
 * Tests a screen point against a rectangle worked out in pixels for the given camera. The pixels
 * are computed on each call and not stored, so a changed camera or screenRectangle counts from the
 * next test.
 */
#include "toolkit/buttonkit/zones/touch_zone_screen_rectangle.h"

#include "toolkit/buttonkit/screen/gizmo_utility.h"

namespace ButtonKit {

engine::Rect TouchZone_ScreenRectangle::PixelRectangle(const engine::Camera& camera) const {
    return screenRectangle ? screenRectangle->GetScreenRectangleInPixel(camera) : engine::Rect{};
}

bool TouchZone_ScreenRectangle::_ContainsScreenPoint(const glm::vec2& screenPoint,
                                                     const engine::Camera& camera) const {
    return PixelRectangle(camera).Contains(screenPoint);
}

void TouchZone_ScreenRectangle::DisplayGizmos(const engine::Camera& camera) const {
    if (screenRectangle) GizmoUtility::DrawScreenRectangleGizmo(*screenRectangle, gizmoColor, &camera);
}

}  // namespace ButtonKit
