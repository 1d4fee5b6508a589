/*
 * Tests a screen point against a UI rectangle, choosing first whether a camera takes part.
 */
#include "toolkit/buttonkit/zones/touch_zone_ui_rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"

namespace ButtonKit {

bool TouchZone_UIRect::_ContainsScreenPoint(const glm::vec2& screenPoint, const engine::Camera& camera) const {
    const engine::ui::RectTransform* rect = uiRect.get();
    if (!rect) return false;
    engine::ui::Canvas* canvas = rect->GetCanvas();
    // The event camera only decides whether to use one; the camera passed on is the zone's own.
    const bool throughCamera = canvas && canvas->RootCanvas()->EventCamera();
    return engine::ui::RectContainsScreenPoint(*rect, screenPoint, throughCamera ? &camera : nullptr) != invertZone;
}

}  // namespace ButtonKit
