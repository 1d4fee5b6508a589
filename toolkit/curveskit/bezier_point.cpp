/*
 * Turns a curve point and its optional handle objects into the plain data the Bezier maths works
 * on, and draws them in the editor.
 */
#include "toolkit/curveskit/bezier_point.h"

#include "engine/core/transform.h"
#include "engine/render/gizmos.h"

namespace CurvesKit {

glm::vec3 BezierPoint::Position() const {
    return transform().Position();
}

// Both positions are in world space: a point at (1, 1, 0) with a handle at (3, 1, 0) gives the
// offset (2, 0, 0).
BezierControlPoint BezierPoint::ControlPoint() const {
    BezierControlPoint control;
    control.position = Position();
    if (const BezierTangentPoint* left = leftTangent.get())
        control.leftTangent = left->transform().Position() - control.position;
    if (const BezierTangentPoint* right = rightTangent.get())
        control.rightTangent = right->transform().Position() - control.position;
    return control;
}

void BezierPoint::DrawGizmos() const {
    // The gizmo colour is shared state, so it is put back at the end for whatever draws next.
    engine::Color previous = engine::Gizmos::GetColor();
    engine::Gizmos::SetColor(gizmo.pointColor);
    glm::vec3 at = Position();
    engine::Gizmos::DrawSphere(at, 0.1f);
    for (const engine::Ref<BezierTangentPoint>& handle : {leftTangent, rightTangent})
        if (handle) engine::Gizmos::DrawLine(at, handle->transform().Position());
    engine::Gizmos::SetColor(previous);
}

}  // namespace CurvesKit
