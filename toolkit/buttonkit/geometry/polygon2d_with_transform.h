#pragma once
// A Polygon2D lying in the local XY plane of a transform, so that it follows the object's position,
// rotation and scale; without a transform it lies in the world XY plane through the origin.
// Vertices are stored in that local space. A projection camera, where one is given, first slides a
// world point along its own ray onto the polygon's plane, so that the test is what that camera sees.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/ray.h"
#include "toolkit/buttonkit/geometry/plane.h"
#include "toolkit/buttonkit/geometry/polygon2d.h"

namespace ButtonKit {

class Polygon2DWithTransform {
public:
    Polygon2DWithTransform() = default;
    explicit Polygon2DWithTransform(EPolygonPrimitive primitive) : polygon2D(primitive) {}

    // The transform whose plane holds the polygon: the one of this object, or none.
    engine::Ref<engine::Object> polygonXYPlaneTransform;
    Polygon2D polygon2D;

    const engine::Transform* PlaneTransform() const;
    void SetPlaneTransform(engine::Transform* transform);

    int VertexCount() const { return polygon2D.VertexCount(); }
    // World points.
    std::vector<glm::vec3> GetVertices() const;
    // An index out of range is logged and reads zero.
    glm::vec3 GetVertex(int index) const;
    void ClearVertices() { polygon2D.Clear(); }
    void AddLocalVertex(const glm::vec2& point) { polygon2D.AddVertex(point); }
    // Stored as the local x, y of the world point.
    void AddVertex(const glm::vec3& worldPoint);
    void AddVertex(const glm::vec3& pointInRelativeSpace, const engine::Transform* relativeTransform);

    glm::vec2 ProjectIntoLocalSpace(const glm::vec3& worldPoint, const engine::Camera* projectionCamera) const;
    glm::vec3 ProjectLocalPositionIntoPolygonPlane(const glm::vec3& localPosition,
                                                   const engine::Camera* projectionCamera) const;
    glm::vec3 TransformLocal2DPointIntoWorldSpace(const glm::vec2& point) const;

    Plane ComputePolygonPlane() const;
    // The ray against the plane; the point is zero when it misses.
    bool RaycastPolygonPlane(const engine::Ray& ray, glm::vec3& hitPoint, float& distance) const;
    bool RaycastPolygonPlane(const engine::Ray& ray, glm::vec3& hitPoint) const;
    // The plane hit, then whether the polygon holds it.
    bool Raycast(const engine::Ray& ray, glm::vec3& hitPoint, float& distance) const;
    bool Raycast(const engine::Ray& ray, glm::vec3& hitPoint) const;
    bool Raycast(const engine::Ray& ray) const;

    // Strictly inside (a point on an edge is outside).
    bool ContainsAsConvex(const glm::vec2& screenPoint, const engine::Camera& camera) const;
    bool ContainsAsConvex(const glm::vec3& worldPoint, const engine::Camera* projectionCamera) const;
    bool ContainsAsConvex(const std::vector<glm::vec3>& worldPoints, const engine::Camera* projectionCamera) const;
    bool ContainsAtLeastAPointAsConvex(const std::vector<glm::vec3>& worldPoints,
                                       const engine::Camera* projectionCamera) const;
    bool ContainsAsConvex(const Polygon2DWithTransform& other, const engine::Camera* projectionCamera) const;
    bool ContainsAtLeastAPointAsConvex(const Polygon2DWithTransform& other,
                                       const engine::Camera* projectionCamera) const;

    // The ray is given in the referential's local space (the world without one); so is the hit.
    bool RaycastPerimeter(const engine::Ray& rayInReferential, const engine::Transform* referential,
                          glm::vec3& hitPoint) const;

    // The other polygon's world vertices in this polygon's local space.
    std::vector<glm::vec2> GetPolygonVerticesInLocalSpace(const Polygon2DWithTransform& other,
                                                          const engine::Camera* projectionCamera) const;
    bool Overlaps(const Polygon2DWithTransform& other, const engine::Camera* projectionCamera) const;
    // The local push that brings the other's vertices into this polygon's bounds, z = 0.
    glm::vec3 ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& other,
                                                       const engine::Camera* projectionCamera) const;
    glm::vec3 ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& other,
                                                       const engine::Camera* projectionCamera,
                                                       float skinThickness) const;
    glm::vec3 ComputePushVectorAlongALocalDirectionToGetInsidePolygon(const glm::vec2& direction,
                                                                      const Polygon2DWithTransform& other,
                                                                      const engine::Camera* projectionCamera) const;

    glm::vec2 ComputeLocalMin() const { return polygon2D.ComputeMin(); }
    glm::vec2 ComputeLocalMax() const { return polygon2D.ComputeMax(); }
    float ComputeLocalWidth() const { return polygon2D.ComputeWidth(); }
    float ComputeLocalHeight() const { return polygon2D.ComputeHeight(); }
    glm::vec2 ComputeLocalSize() const { return polygon2D.ComputeSize(); }

    // Editor drawing: the closed outline, the vertices as spheres, the transform's right (red), up
    // (green) and forward (blue) axes; the drawing colour is put back.
    void DisplayGizmos(bool drawLines, bool drawVertices, bool drawTransform, engine::Color lineColor,
                       engine::Color vertexColor, float vertexSize) const;
};

}  // namespace ButtonKit
