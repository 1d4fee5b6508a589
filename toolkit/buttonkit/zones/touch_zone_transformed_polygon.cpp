/*
 * Hands the test and the drawing to the polygon, which brings its own placement; the transform of
 * the zone's object is not passed to it.
 */
#include "toolkit/buttonkit/zones/touch_zone_transformed_polygon.h"

namespace ButtonKit {

bool TouchZone_TransformedPolygon::_ContainsScreenPoint(const glm::vec2& screenPoint,
                                                        const engine::Camera& camera) const {
    return polygon.ContainsAsConvex(screenPoint, camera);
}

void TouchZone_TransformedPolygon::DisplayGizmos(const engine::Camera&) const {
    polygon.DisplayGizmos(true, false, false, gizmoColor, gizmoColor, 0);
}

}  // namespace ButtonKit
