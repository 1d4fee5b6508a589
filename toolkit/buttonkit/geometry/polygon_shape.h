#pragma once
// A transformed polygon carried by a scene object; the scene points it at the transform whose plane
// holds it.

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "toolkit/buttonkit/geometry/polygon2d_with_transform.h"

namespace ButtonKit {

class PolygonShape : public engine::Component {
public:
    Polygon2DWithTransform polygon{EPolygonPrimitive::Square};
    engine::Color gizmoColor{1, 0, 0, 1};

    // Editor drawing: the outline in gizmoColor.
    void OnDrawGizmos() const;
};

}  // namespace ButtonKit
