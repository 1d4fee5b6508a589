/*
 * Draws a curve handle in the editor as a small wire cube.
 */
#include "toolkit/curveskit/bezier_tangent_point.h"

#include "engine/core/transform.h"
#include "engine/render/gizmos.h"

namespace CurvesKit {

void BezierTangentPoint::DrawGizmos() const {
    const glm::vec3 c = transform().Position();
    const float h = 0.05f;
    // Each edge joins two corners that differ in one axis.
    for (int a = 0; a < 8; ++a) {
        glm::vec3 from = c + glm::vec3(a & 1 ? h : -h, a & 2 ? h : -h, a & 4 ? h : -h);
        for (int axis = 0; axis < 3; ++axis) {
            // The bits of a choose the + side on x, y and z. Drawing only from the - side of an
            // axis gives each of the 12 edges once: corner 0 draws three, corner 5 only the one
            // along y, corner 7 none.
            if (a & (1 << axis)) continue;
            glm::vec3 to = from;
            to[axis] += 2 * h;
            engine::Gizmos::DrawLine(from, to);
        }
    }
}

}  // namespace CurvesKit
