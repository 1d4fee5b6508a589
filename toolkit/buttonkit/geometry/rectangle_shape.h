/*
 * Ties a plain rectangle to an object's transform, so that callers need not pass the transform
 * themselves. Size changes touch only the local rectangle; position, rotation and scale come from
 * the transform on each query, so nothing has to be refreshed when the object moves.
 */
#pragma once
// A Rectangle carried by a scene object, lying in the object's local XY plane.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/rect.h"
#include "toolkit/buttonkit/geometry/rectangle.h"

namespace ButtonKit {

class RectangleShape : public engine::Component {
public:
    Rectangle rectangle;
    engine::Color gizmoColor{1, 0, 0, 1};

    glm::vec2 LocalSize() const { return rectangle.Size(); }
    // Changes the size around the unchanged centre: with x = 0, a width of 2 spans -1 to 1. The
    // transform's scale applies on top.
    void SetLocalSize(const glm::vec2& size) { rectangle.SetSize(size); }
    glm::vec2 LossyWorldSize() const;

    bool Project(const engine::Camera& camera, const glm::vec2& screenPoint, glm::vec3& worldPoint) const;
    bool Contains(const engine::Camera& camera, const glm::vec2& screenPoint) const;
    std::vector<glm::vec3> GetLocalVertices() const { return rectangle.GetLocalVertices(); }
    std::vector<glm::vec3> GetWorldVertices() const { return rectangle.GetWorldVertices(&transform()); }
    std::vector<glm::vec3> GetScreenAlignedVertices(const engine::Camera* camera) const;
    engine::Rect GetScreenAlignedRectangle(const engine::Camera* camera) const;
    engine::Rect GetViewportAlignedRectangle(const engine::Camera* camera) const;

    // Editor drawing: the outline in gizmoColor.
    void OnDrawGizmos() const;
};

}  // namespace ButtonKit
