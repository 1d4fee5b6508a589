/*
 * Draws the carried polygon's closed outline in the editor, leaving out its vertices and axes.
 */
#include "toolkit/buttonkit/geometry/polygon_shape.h"

namespace ButtonKit {

void PolygonShape::OnDrawGizmos() const {
    polygon.DisplayGizmos(true, false, false, gizmoColor, gizmoColor, 0);
}

}  // namespace ButtonKit
