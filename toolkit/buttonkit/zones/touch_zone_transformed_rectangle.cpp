/*
 * Hands the test and the drawing to the rectangle, giving both the transform of the zone's object
 * so that they share one placement.
 */
#include "toolkit/buttonkit/zones/touch_zone_transformed_rectangle.h"

namespace ButtonKit {

bool TouchZone_TransformedRectangle::_ContainsScreenPoint(const glm::vec2& screenPoint,
                                                          const engine::Camera& camera) const {
    return rectangle.Contains(&transform(), camera, screenPoint);
}

void TouchZone_TransformedRectangle::DisplayGizmos(const engine::Camera&) const {
    rectangle.DisplayLinesGizmos(&transform(), gizmoColor);
}

}  // namespace ButtonKit
