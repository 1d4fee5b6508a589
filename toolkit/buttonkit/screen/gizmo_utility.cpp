/*
 * Draws outlines as closed loops of gizmo lines. A screen rectangle is first resolved to pixels,
 * then its corners are turned into world points and handed to DrawLoop.
 */
#include "toolkit/buttonkit/screen/gizmo_utility.h"

#include "engine/render/gizmos.h"

namespace ButtonKit {

void GizmoUtility::DrawLoop(const std::vector<glm::vec3>& points, engine::Color color) {
    const engine::Color previous = engine::Gizmos::GetColor();
    engine::Gizmos::SetColor(color);
    // The modulo joins the last point to the first: with 4 points, i = 3 gives 4 % 4 = 0. An empty
    // vector never enters the body, so there is no modulo by zero.
    for (size_t i = 0; i < points.size(); ++i) engine::Gizmos::DrawLine(points[i], points[(i + 1) % points.size()]);
    engine::Gizmos::SetColor(previous);
}

void GizmoUtility::DrawScreenRectangleGizmo(const ScreenRectangle& screenRectangle, engine::Color color,
                                            const engine::Camera* camera) {
    if (!camera) return;
    const engine::Rect r = screenRectangle.GetScreenRectangleInPixel(*camera);
    // A thousandth of the way from near to far, because a line on the near plane itself could be
    // clipped: near 1 and far 1001 give 2.
    const float depth =
        camera->NearClipPlane() + (camera->FarClipPlane() - camera->NearClipPlane()) * 0.001f;
    std::vector<glm::vec3> corners;
    // The corners go round the rectangle, so consecutive ones share an edge and DrawLoop draws no
    // diagonals.
    for (glm::vec2 corner : {r.Min(), glm::vec2(r.XMax(), r.YMin()), r.Max(), glm::vec2(r.XMin(), r.YMax())})
        corners.push_back(camera->ScreenToWorldPoint(glm::vec3(corner, depth)));
    DrawLoop(corners, color);
}

}  // namespace ButtonKit
