#include "toolkit/curveskit/bezier_point.h"

#include "engine/core/transform.h"

namespace CurvesKit {

glm::vec3 BezierPoint::Position() const {
    return transform().Position();
}

BezierControlPoint BezierPoint::ControlPoint() const {
    BezierControlPoint control;
    control.position = Position();
    if (const BezierTangentPoint* left = leftTangent.get())
        control.leftTangent = left->transform().Position() - control.position;
    if (const BezierTangentPoint* right = rightTangent.get())
        control.rightTangent = right->transform().Position() - control.position;
    return control;
}

}  // namespace CurvesKit
