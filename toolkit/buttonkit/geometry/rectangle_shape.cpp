/*
 * Answers for the rectangle by passing this object's own transform to it, so the world-plane
 * fallback for a null transform is never taken here. Project and Contains need a real camera,
 * while the aligned calls take a pointer and use the main camera when it is null.
 */
#include "toolkit/buttonkit/geometry/rectangle_shape.h"

#include "engine/core/transform.h"

namespace ButtonKit {

glm::vec2 RectangleShape::LossyWorldSize() const {
    // Each axis is scaled on its own and rotation plays no part: size (2, 1) under lossy scale (3,
    // 4) gives (6, 4).
    return glm::vec2(transform().LossyScale()) * rectangle.Size();
}

bool RectangleShape::Project(const engine::Camera& camera, const glm::vec2& screenPoint, glm::vec3& worldPoint) const {
    return rectangle.Project(&transform(), camera, screenPoint, worldPoint);
}

bool RectangleShape::Contains(const engine::Camera& camera, const glm::vec2& screenPoint) const {
    return rectangle.Contains(&transform(), camera, screenPoint);
}

std::vector<glm::vec3> RectangleShape::GetScreenAlignedVertices(const engine::Camera* camera) const {
    return rectangle.GetScreenAlignedVertices(transform(), camera);
}

engine::Rect RectangleShape::GetScreenAlignedRectangle(const engine::Camera* camera) const {
    return rectangle.GetScreenAlignedRectangle(transform(), camera);
}

engine::Rect RectangleShape::GetViewportAlignedRectangle(const engine::Camera* camera) const {
    return rectangle.GetViewportAlignedRectangle(transform(), camera);
}

void RectangleShape::OnDrawGizmos() const {
    rectangle.DisplayLinesGizmos(&transform(), gizmoColor);
}

}  // namespace ButtonKit
