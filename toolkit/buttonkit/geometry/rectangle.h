#pragma once
// A rectangle centred on (x, y) lying in the local XY plane of a transform (the world XY plane
// without one). It holds its minimum edges and not its maximum ones: x - width/2 <= px < x + width/2,
// and the same for y. Vertices run clockwise with y up, as Polygon2D's do.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/ray.h"
#include "engine/render/rect.h"
#include "toolkit/buttonkit/geometry/plane.h"

namespace ButtonKit {

// Where a transform's position lands on the screen (or viewport), and how many screen pixels (or
// viewport units) one local unit covers there.
struct AlignedTransformInfos {
    glm::vec3 center{0.0f};  // z: the depth in front of the camera
    glm::vec2 scale{0.0f};
};

class Rectangle {
public:
    static constexpr int VertexCount = 4;

    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;

    glm::vec2 Size() const { return {width, height}; }
    void SetSize(const glm::vec2& size) {
        width = size.x;
        height = size.y;
    }
    glm::vec2 Extent() const { return Size() * 0.5f; }
    glm::vec2 Center() const { return {x, y}; }
    glm::vec2 Left() const { return {x - width * 0.5f, y}; }
    glm::vec2 Right() const { return {x + width * 0.5f, y}; }
    glm::vec2 Top() const { return {x, y + height * 0.5f}; }
    glm::vec2 Bottom() const { return {x, y - height * 0.5f}; }
    glm::vec2 TopLeft() const { return {x - width * 0.5f, y + height * 0.5f}; }
    glm::vec2 TopRight() const { return {x + width * 0.5f, y + height * 0.5f}; }
    glm::vec2 BottomRight() const { return {x + width * 0.5f, y - height * 0.5f}; }
    glm::vec2 BottomLeft() const { return {x - width * 0.5f, y - height * 0.5f}; }

    engine::Rect GetRect() const { return {x - width * 0.5f, y - height * 0.5f, width, height}; }
    bool Contains(const glm::vec2& point) const;
    // The world point in the transform's local space, scale included.
    bool Contains(const engine::Transform* transform, const glm::vec3& worldPoint) const;
    bool Contains(const engine::Transform* transform, const engine::Camera& camera, const glm::vec2& screenPoint) const;
    // Where the camera's ray through the screen point meets the rectangle's plane, and whether that
    // lies in the rectangle.
    bool Project(const engine::Transform* transform, const engine::Camera& camera, const glm::vec2& screenPoint,
                 glm::vec3& worldPoint) const;

    // The ray against the plane (no hit: false, the distance as the plane test left it, the point
    // zero), then the hit against the rectangle.
    bool Raycast(const engine::Transform* transform, const engine::Ray& ray, glm::vec3& hitPoint,
                 float& distance) const;
    bool Raycast(const engine::Transform* transform, const engine::Ray& ray, glm::vec3& hitPoint) const;
    bool Raycast(const engine::Transform* transform, const engine::Ray& ray, float& distance) const;
    bool Raycast(const engine::Transform* transform, const engine::Ray& ray) const;

    static Plane ComputeRectanglePlane(const engine::Transform* transform);
    static glm::vec2 ProjectIntoLocalSpace(const engine::Transform* transform, const glm::vec3& worldPoint);
    static glm::vec3 TransformLocal2DPointIntoWorldSpace(const engine::Transform* transform, const glm::vec2& point);

    std::vector<glm::vec3> GetLocalVertices() const;
    std::vector<glm::vec3> GetWorldVertices(const engine::Transform* transform) const;

    // The rectangle as the camera (the main one when none is given) sees it, without rotation. False
    // when there is no camera.
    static bool GetScreenAlignedTransformInfos(const engine::Transform& transform, const engine::Camera* camera,
                                               AlignedTransformInfos& infos);
    // In top-down screen pixels: y = screen height - centre y - height/2.
    engine::Rect GetScreenAlignedRectangle(const engine::Transform& transform, const engine::Camera* camera) const;
    std::vector<glm::vec3> GetScreenAlignedVertices(const engine::Transform& transform,
                                                    const engine::Camera* camera) const;
    static glm::vec3 TransformLocal2DPointIntoScreenAlignedWorldSpace(const engine::Transform& transform,
                                                                      const engine::Camera* camera,
                                                                      const glm::vec2& point);
    static bool GetViewportAlignedTransformInfos(const engine::Transform& transform, const engine::Camera* camera,
                                                 AlignedTransformInfos& infos);
    // In viewport units, y up: y = centre y - height/2.
    engine::Rect GetViewportAlignedRectangle(const engine::Transform& transform, const engine::Camera* camera) const;

    // Editor drawing: the outline, in the colour; the drawing colour is put back.
    void DisplayLinesGizmos(const engine::Transform* transform, engine::Color color) const;
    void DisplayScreenAlignedLinesGizmos(const engine::Transform& transform, const engine::Camera* camera,
                                         engine::Color color) const;
};

}  // namespace ButtonKit
