#pragma once
// A rectangle of the screen in pixels or percent, docked to a corner or the centre of the camera's
// pixel rectangle; minimum edges inside, maximum edges outside. Without a rectangle the zone is an
// empty one at the origin.

#include <optional>

#include "engine/core/color.h"
#include "toolkit/buttonkit/screen/screen_rectangle.h"
#include "toolkit/buttonkit/zones/touch_zone_base.h"

namespace ButtonKit {

class TouchZone_ScreenRectangle : public TouchZoneBase {
public:
    std::optional<ScreenRectangle> screenRectangle;
    engine::Color gizmoColor{1, 0, 0, 1};

    engine::Rect PixelRectangle(const engine::Camera& camera) const;

protected:
    bool _ContainsScreenPoint(const glm::vec2& screenPoint, const engine::Camera& camera) const override;
    void DisplayGizmos(const engine::Camera& camera) const override;
};

}  // namespace ButtonKit
