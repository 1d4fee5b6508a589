#pragma once
// A rectangle lying in the local XY plane of the zone's own object.

#include "engine/core/color.h"
#include "toolkit/buttonkit/geometry/rectangle.h"
#include "toolkit/buttonkit/zones/touch_zone_base.h"

namespace ButtonKit {

class TouchZone_TransformedRectangle : public TouchZoneBase {
public:
    Rectangle rectangle;
    engine::Color gizmoColor{1, 0, 0, 1};

protected:
    bool _ContainsScreenPoint(const glm::vec2& screenPoint, const engine::Camera& camera) const override;
    void DisplayGizmos(const engine::Camera& camera) const override;
};

}  // namespace ButtonKit
