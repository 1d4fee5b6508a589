#pragma once
// A point of a Bezier curve, at its object's world position, with up to two handles: the left one
// pulls the segment that ends here, the right one the segment that starts here. A missing handle
// pulls nothing (it counts as sitting on the point).

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/curveskit/bezier_curve_utility.h"
#include "toolkit/curveskit/bezier_tangent_point.h"

namespace CurvesKit {

class BezierPoint : public engine::Component {
public:
    struct GizmoParameters {
        engine::Color pointColor{0, 1, 1, 1};
    };

    engine::Ref<BezierTangentPoint> leftTangent;
    engine::Ref<BezierTangentPoint> rightTangent;
    GizmoParameters gizmo;

    glm::vec3 Position() const;
    // The position with each handle as an offset from it.
    BezierControlPoint ControlPoint() const;

    // Editor drawing: a sphere of radius 0.1 in pointColor and lines to the handles.
    void DrawGizmos() const;
};

}  // namespace CurvesKit
