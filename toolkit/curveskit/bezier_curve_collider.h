#pragma once
// Fits the 2D edge collider of its object to the Bezier curve of its object: the curve's vertices
// in the collider's local space, x and y.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics2d/edge_collider2d.h"
#include "toolkit/curveskit/bezier_curve.h"

namespace CurvesKit {

class BezierCurve_Collider : public engine::Component {
public:
    engine::Ref<BezierCurve> bezierCurve;
    engine::Ref<engine::EdgeCollider2D> edgeCollider;

    // Finds both on its own object and fits the collider when both are there.
    void OnCreate() override;
    // The edit-time refresh, for scene builders after the curve moved: finds both again and fits.
    void Refresh();
    // Fits the collider; a curve of fewer than two points leaves it as it was.
    void UpdateCollider();
};

}  // namespace CurvesKit
