/*
 * Keeps an edge collider in the shape of the Bezier curve on the same object. Refresh looks both
 * components up and stores the references, and UpdateCollider works from what is stored, so a
 * component added later needs another Refresh.
 */
#include "toolkit/curveskit/bezier_curve_collider.h"

#include <vector>

#include "engine/core/object.h"

namespace CurvesKit {

void BezierCurve_Collider::OnCreate() {
    Refresh();
}

void BezierCurve_Collider::Refresh() {
    bezierCurve = object().GetComponent<BezierCurve>();
    edgeCollider = object().GetComponent<engine::EdgeCollider2D>();
    if (bezierCurve && edgeCollider) UpdateCollider();
}

void BezierCurve_Collider::UpdateCollider() {
    BezierCurve* curve = bezierCurve.get();
    engine::EdgeCollider2D* collider = edgeCollider.get();
    if (!curve || !collider) return;
    std::vector<glm::vec3> vertices = curve->ComputeVertices();
    if (vertices.size() < 2) return;
    const engine::Transform& space = collider->transform();
    std::vector<glm::vec2> local;
    local.reserve(vertices.size());
    // Building a vec2 from the vec3 drops z after the transform, so the x and y kept are the
    // collider's own axes, not the world's.
    for (const glm::vec3& v : vertices) local.emplace_back(space.InverseTransformPoint(v));
    collider->SetPoints(std::move(local));
}

}  // namespace CurvesKit
