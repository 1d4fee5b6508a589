/*
 * Places a flat polygon in the world by reading its vertices as points with z = 0 in the space of
 * an optional transform, or of the world when there is none. Questions about world points go
 * through ProjectIntoLocalSpace and are then answered by the 2D polygon. Ray casts first hit the
 * polygon's plane and then test the hit point for containment, while the perimeter cast takes the
 * ray itself into local space. Push vectors come back in local space, so a caller must convert
 * them before moving anything in the world.
 */
#include "toolkit/buttonkit/geometry/polygon2d_with_transform.h"

#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/render/gizmos.h"
#include "toolkit/buttonkit/geometry/space2d_utility.h"
#include "toolkit/buttonkit/screen/gizmo_utility.h"

namespace ButtonKit {

// Null means no transform is set, and the methods here then treat local and world space as one.
const engine::Transform* Polygon2DWithTransform::PlaneTransform() const {
    const engine::Object* o = polygonXYPlaneTransform.get();
    return o ? &o->transform() : nullptr;
}

void Polygon2DWithTransform::SetPlaneTransform(engine::Transform* transform) {
    // The reference is held to the owning object, and PlaneTransform goes back from it to the
    // transform.
    polygonXYPlaneTransform = transform ? &transform->object() : nullptr;
}

std::vector<glm::vec3> Polygon2DWithTransform::GetVertices() const {
    std::vector<glm::vec3> world;
    world.reserve(polygon2D.vertices.size());
    for (const glm::vec2& v : polygon2D.vertices) world.push_back(TransformLocal2DPointIntoWorldSpace(v));
    return world;
}

glm::vec3 Polygon2DWithTransform::GetVertex(int index) const {
    // A bad index is logged and answered with the world origin instead of reading past the
    // vertices.
    if (index < 0 || index >= VertexCount()) {
        engine::Log::Warning("Polygon vertex " + std::to_string(index) + " is out of range (" +
                             std::to_string(VertexCount()) + " vertices)");
        return glm::vec3(0.0f);
    }
    return TransformLocal2DPointIntoWorldSpace(polygon2D.vertices[index]);
}

void Polygon2DWithTransform::AddVertex(const glm::vec3& worldPoint) {
    const engine::Transform* t = PlaneTransform();
    // Only local x and y are stored, so a point off the plane is flattened along the local z axis.
    polygon2D.AddVertex(glm::vec2(t ? t->InverseTransformPoint(worldPoint) : worldPoint));
}

void Polygon2DWithTransform::AddVertex(const glm::vec3& pointInRelativeSpace,
                                       const engine::Transform* relativeTransform) {
    // Goes through world space: from the relative space to the world here, then into the polygon's
    // space in the other overload. Without a relative transform the point is taken as a world
    // point already.
    AddVertex(relativeTransform ? relativeTransform->TransformPoint(pointInRelativeSpace) : pointInRelativeSpace);
}

glm::vec2 Polygon2DWithTransform::ProjectIntoLocalSpace(const glm::vec3& worldPoint,
                                                        const engine::Camera* projectionCamera) const {
    const engine::Transform* t = PlaneTransform();
    // Without a transform the camera plays no part: the point just loses its z.
    if (!t) return glm::vec2(worldPoint);
    glm::vec3 onPlane = worldPoint;
    if (projectionCamera) {
        // Goes to the screen and back along the camera's ray, which finds the spot on the plane
        // that the point covers as the camera sees it. Without a camera the point is flattened
        // along local z instead, which gives another result for points off the plane.
        const glm::vec2 screen(projectionCamera->WorldToScreenPoint(worldPoint));
        glm::vec3 hit;
        // When the ray misses the plane, the world origin takes the place of the hit and is
        // converted to local space like one.
        onPlane = RaycastPolygonPlane(projectionCamera->ScreenPointToRay(screen), hit) ? hit : glm::vec3(0.0f);
    }
    return glm::vec2(t->InverseTransformPoint(onPlane));
}

glm::vec3 Polygon2DWithTransform::ProjectLocalPositionIntoPolygonPlane(const glm::vec3& localPosition,
                                                                       const engine::Camera* projectionCamera) const {
    const engine::Transform* t = PlaneTransform();
    // Here the position keeps its z, whereas the projected result below has z = 0.
    if (!t) return localPosition;
    return glm::vec3(ProjectIntoLocalSpace(t->TransformPoint(localPosition), projectionCamera), 0.0f);
}

glm::vec3 Polygon2DWithTransform::TransformLocal2DPointIntoWorldSpace(const glm::vec2& point) const {
    const engine::Transform* t = PlaneTransform();
    const glm::vec3 local(point, 0.0f);
    return t ? t->TransformPoint(local) : local;
}

Plane Polygon2DWithTransform::ComputePolygonPlane() const {
    const engine::Transform* t = PlaneTransform();
    // Built anew on each call, so it follows the transform as it moves.
    return t ? Space2DUtility::Compute2DObjectPlane(*t) : Plane::WorldXY();
}

bool Polygon2DWithTransform::RaycastPolygonPlane(const engine::Ray& ray, glm::vec3& hitPoint, float& distance) const {
    // Cleared first so that a miss leaves a zero point. The distance is still written by the
    // plane's own cast.
    hitPoint = glm::vec3(0.0f);
    if (!ComputePolygonPlane().Raycast(ray, distance)) return false;
    hitPoint = ray.GetPoint(distance);
    return true;
}

bool Polygon2DWithTransform::RaycastPolygonPlane(const engine::Ray& ray, glm::vec3& hitPoint) const {
    float distance;
    return RaycastPolygonPlane(ray, hitPoint, distance);
}

bool Polygon2DWithTransform::Raycast(const engine::Ray& ray, glm::vec3& hitPoint, float& distance) const {
    // The plane must be hit first, since that fills the point to test. No camera is needed because
    // the point already lies on the plane. When the hit falls outside the polygon, the result is
    // false but hitPoint and distance still describe the plane hit.
    return RaycastPolygonPlane(ray, hitPoint, distance) && ContainsAsConvex(hitPoint, nullptr);
}

bool Polygon2DWithTransform::Raycast(const engine::Ray& ray, glm::vec3& hitPoint) const {
    float distance;
    return Raycast(ray, hitPoint, distance);
}

bool Polygon2DWithTransform::Raycast(const engine::Ray& ray) const {
    glm::vec3 hitPoint;
    return Raycast(ray, hitPoint);
}

bool Polygon2DWithTransform::ContainsAsConvex(const glm::vec2& screenPoint, const engine::Camera& camera) const {
    return Raycast(camera.ScreenPointToRay(screenPoint));
}

bool Polygon2DWithTransform::ContainsAsConvex(const glm::vec3& worldPoint,
                                              const engine::Camera* projectionCamera) const {
    // Zero tolerance leaves points on an edge outside, and this holds for the ray casts above too,
    // as they end here.
    return polygon2D.ContainsAsConvex(ProjectIntoLocalSpace(worldPoint, projectionCamera), 0);
}

bool Polygon2DWithTransform::ContainsAsConvex(const std::vector<glm::vec3>& worldPoints,
                                              const engine::Camera* projectionCamera) const {
    for (const glm::vec3& p : worldPoints)
        if (!ContainsAsConvex(p, projectionCamera)) return false;
    // An empty list counts as contained, while ContainsAtLeastAPointAsConvex answers false for it.
    return true;
}

bool Polygon2DWithTransform::ContainsAtLeastAPointAsConvex(const std::vector<glm::vec3>& worldPoints,
                                                           const engine::Camera* projectionCamera) const {
    for (const glm::vec3& p : worldPoints)
        if (ContainsAsConvex(p, projectionCamera)) return true;
    return false;
}

bool Polygon2DWithTransform::ContainsAsConvex(const Polygon2DWithTransform& other,
                                              const engine::Camera* projectionCamera) const {
    // Testing the vertices is enough when this polygon is convex, as the edges between contained
    // points then stay inside too.
    return ContainsAsConvex(other.GetVertices(), projectionCamera);
}

bool Polygon2DWithTransform::ContainsAtLeastAPointAsConvex(const Polygon2DWithTransform& other,
                                                           const engine::Camera* projectionCamera) const {
    // Looks at vertices only: two bars crossing like a plus sign have no vertex inside each other,
    // and it takes Overlaps to see that they meet.
    return ContainsAtLeastAPointAsConvex(other.GetVertices(), projectionCamera);
}

bool Polygon2DWithTransform::RaycastPerimeter(const engine::Ray& rayInReferential,
                                              const engine::Transform* referential, glm::vec3& hitPoint) const {
    hitPoint = glm::vec3(0.0f);
    glm::vec3 origin = rayInReferential.origin, direction = rayInReferential.direction;
    // Brings the ray from the referential to the world, then into the polygon's space. A null
    // referential means the ray is already in world space.
    if (referential) {
        origin = referential->TransformPoint(origin);
        direction = referential->TransformVector(direction);
    }
    if (const engine::Transform* t = PlaneTransform()) {
        origin = t->InverseTransformPoint(origin);
        direction = t->InverseTransformVector(direction);
    }
    // Normalizing a zero direction would give no usable ray.
    if (direction == glm::vec3(0.0f)) return false;
    glm::vec2 local;
    if (!polygon2D.RaycastPerimeter({origin, glm::normalize(direction)}, local,
                                    std::numeric_limits<float>::infinity()))
        return false;
    // Undoes the conversions in reverse order, so the caller gets the point in the space its ray
    // came in.
    const glm::vec3 world = TransformLocal2DPointIntoWorldSpace(local);
    hitPoint = referential ? referential->InverseTransformPoint(world) : world;
    return true;
}

std::vector<glm::vec2> Polygon2DWithTransform::GetPolygonVerticesInLocalSpace(
    const Polygon2DWithTransform& other, const engine::Camera* projectionCamera) const {
    std::vector<glm::vec2> local;
    // Keeps the vertex order of the other polygon, and with a camera gives its outline as seen
    // over this plane.
    for (const glm::vec3& p : other.GetVertices()) local.push_back(ProjectIntoLocalSpace(p, projectionCamera));
    return local;
}

bool Polygon2DWithTransform::Overlaps(const Polygon2DWithTransform& other,
                                      const engine::Camera* projectionCamera) const {
    // Both polygons must be in the same 2D space for the axis test, so the other one is brought
    // into this one's.
    return polygon2D.Overlaps(GetPolygonVerticesInLocalSpace(other, projectionCamera));
}

glm::vec3 Polygon2DWithTransform::ComputeLocalPushVectorToKeepInsideBounds(
    const Polygon2DWithTransform& other, const engine::Camera* projectionCamera) const {
    // The bounds are the box around the polygon along its local axes, not its outline, so for a
    // triangle a point in an empty corner of the box gets no push.
    return glm::vec3(
        polygon2D.ComputePushVectorToKeepInsideBounds(GetPolygonVerticesInLocalSpace(other, projectionCamera)), 0.0f);
}

glm::vec3 Polygon2DWithTransform::ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& other,
                                                                           const engine::Camera* projectionCamera,
                                                                           float skinThickness) const {
    // The skin is added to local bounds, so it is in local units.
    return glm::vec3(polygon2D.ComputePushVectorToKeepInsideBounds(
                         GetPolygonVerticesInLocalSpace(other, projectionCamera), skinThickness),
                     0.0f);
}

glm::vec3 Polygon2DWithTransform::ComputePushVectorAlongALocalDirectionToGetInsidePolygon(
    const glm::vec2& direction, const Polygon2DWithTransform& other, const engine::Camera* projectionCamera) const {
    // The direction is read in this polygon's local space and must have unit length for the push
    // to have the right size.
    return glm::vec3(polygon2D.ComputePushVectorAlongDirectionToGetInsidePolygon(
                         direction, GetPolygonVerticesInLocalSpace(other, projectionCamera)),
                     0.0f);
}

void Polygon2DWithTransform::DisplayGizmos(bool drawLines, bool drawVertices, bool drawTransform,
                                           engine::Color lineColor, engine::Color vertexColor,
                                           float vertexSize) const {
    const std::vector<glm::vec3> vertices = GetVertices();
    if (drawLines) GizmoUtility::DrawLoop(vertices, lineColor);
    // The gizmo colour is shared state, so it is put back at the end for whatever draws next.
    const engine::Color previous = engine::Gizmos::GetColor();
    if (drawVertices) {
        engine::Gizmos::SetColor(vertexColor);
        for (const glm::vec3& v : vertices) engine::Gizmos::DrawSphere(v, vertexSize);
    }
    const engine::Transform* t = PlaneTransform();
    if (drawTransform && t) {
        const glm::vec3 at = t->Position();
        // Right, up and forward are drawn in red, green and blue from the transform's position.
        const std::pair<glm::vec3, engine::Color> axes[] = {{t->Right(), {1, 0, 0}},
                                                            {t->Up(), {0, 1, 0}},
                                                            {t->Forward(), {0, 0, 1}}};
        for (const auto& [axis, color] : axes) {
            engine::Gizmos::SetColor(color);
            engine::Gizmos::DrawLine(at, at + axis);
        }
    }
    engine::Gizmos::SetColor(previous);
}

}  // namespace ButtonKit
