#pragma once
// The zone of a RectangleShape (in its object's plane), or with invertZone what lies outside it.

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "toolkit/buttonkit/geometry/rectangle_shape.h"
#include "toolkit/buttonkit/zones/touch_zone_base.h"

namespace ButtonKit {

class TouchZone_RectangleShape : public TouchZoneBase {
public:
    engine::Ref<RectangleShape> rectangleShape;
    bool invertZone = false;

    // Where the camera ray meets the rectangle's plane, and whether that lies in the rectangle.
    bool Project(const glm::vec2& screenPoint, glm::vec3& worldPoint) const;

protected:
    bool _ContainsScreenPoint(const glm::vec2& screenPoint, const engine::Camera& camera) const override;
};

}  // namespace ButtonKit
