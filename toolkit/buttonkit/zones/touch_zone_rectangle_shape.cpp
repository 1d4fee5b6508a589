/*
 * Hands both the zone test and the projection to the rectangle shape.
 */
#include "toolkit/buttonkit/zones/touch_zone_rectangle_shape.h"

namespace ButtonKit {

bool TouchZone_RectangleShape::Project(const glm::vec2& screenPoint, glm::vec3& worldPoint) const {
    // Written first, so the caller reads the origin when there is no camera or shape.
    worldPoint = glm::vec3(0.0f);
    const engine::Camera* camera = GetCamera();
    const RectangleShape* shape = rectangleShape.get();
    return camera && shape && shape->Project(*camera, screenPoint, worldPoint);
}

bool TouchZone_RectangleShape::_ContainsScreenPoint(const glm::vec2& screenPoint,
                                                    const engine::Camera& camera) const {
    const RectangleShape* shape = rectangleShape.get();
    // The inversion applies only when a shape exists; a miss with invertZone gives false != true,
    // so true.
    return shape && shape->Contains(camera, screenPoint) != invertZone;
}

}  // namespace ButtonKit
