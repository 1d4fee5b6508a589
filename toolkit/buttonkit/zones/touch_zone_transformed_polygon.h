#pragma once
// A convex polygon lying in the local XY plane of its own transform (the world XY plane through the
// origin when it has none); the unit square until the scene sets it. A point on an edge is outside.

#include "engine/core/color.h"
#include "toolkit/buttonkit/geometry/polygon2d_with_transform.h"
#include "toolkit/buttonkit/zones/touch_zone_base.h"

namespace ButtonKit {

class TouchZone_TransformedPolygon : public TouchZoneBase {
public:
    Polygon2DWithTransform polygon{EPolygonPrimitive::Square};
    engine::Color gizmoColor{1, 0, 0, 1};

protected:
    bool _ContainsScreenPoint(const glm::vec2& screenPoint, const engine::Camera& camera) const override;
    void DisplayGizmos(const engine::Camera& camera) const override;
};

}  // namespace ButtonKit
