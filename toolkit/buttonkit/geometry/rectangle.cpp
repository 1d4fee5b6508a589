/*
 * Tests points and rays against a flat rectangle and works out its corners and its camera-aligned
 * form. Screen hit tests share one path: the point becomes a camera ray, the ray meets the
 * transform's plane, and the hit is brought into local space, where the rectangle's bounds decide.
 * The camera-aligned calls instead measure where the transform's position lands and how much a
 * local unit covers there, then lay the rectangle out from that without its rotation. Nothing is
 * cached between calls, so each answer follows the transform and camera as they are at that
 * moment.
 */
#include "toolkit/buttonkit/geometry/rectangle.h"

#include "engine/render/screen.h"
#include "toolkit/buttonkit/geometry/space2d_utility.h"
#include "toolkit/buttonkit/screen/gizmo_utility.h"

namespace ButtonKit {
namespace {

// The result can still be null when there is no main camera, so callers check it or rely on an
// earlier successful AlignedInfos.
const engine::Camera* CameraOrMain(const engine::Camera* camera) {
    return camera ? camera : engine::Camera::Main();
}

// Where the camera puts the transform's position (toPoint), and how many of its units one local unit
// covers there: the lossy scale over the world length of one step right and one step up at that
// depth (toWorld goes back).
bool AlignedInfos(const engine::Transform& transform, const engine::Camera* camera,
                  glm::vec3 (engine::Camera::*toPoint)(const glm::vec3&) const,
                  glm::vec3 (engine::Camera::*toWorld)(const glm::vec3&) const, AlignedTransformInfos& infos) {
    // Cleared before the camera check, so a false return leaves zeros and not the caller's old
    // values.
    infos = {};
    camera = CameraOrMain(camera);
    if (!camera) return false;
    infos.center = (camera->*toPoint)(transform.Position());
    // The centre keeps its depth in z, so going back to world space lands at the transform's own
    // depth, and the two steps below are measured there.
    const glm::vec3 origin = (camera->*toWorld)(infos.center);
    const float right = glm::length((camera->*toWorld)(infos.center + glm::vec3(1, 0, 0)) - origin);
    const float up = glm::length((camera->*toWorld)(infos.center + glm::vec3(0, 1, 0)) - origin);
    const glm::vec3 scale = transform.LossyScale();
    // With a lossy scale of 2 and a pixel covering 0.01 world units, a local unit covers 2 / 0.01
    // = 200 pixels. A step of zero length gives scale 0 instead of a division by zero.
    infos.scale = {right > 0 ? scale.x / right : 0.0f, up > 0 ? scale.y / up : 0.0f};
    return true;
}

}  // namespace

bool Rectangle::Contains(const glm::vec2& point) const {
    return GetRect().Contains(point);
}

// The point need not lie on the plane: its local z is dropped, so one in front of or behind the
// rectangle counts as inside when its local x and y do.
bool Rectangle::Contains(const engine::Transform* transform, const glm::vec3& worldPoint) const {
    return Contains(ProjectIntoLocalSpace(transform, worldPoint));
}

// Unlike the world point overload, this judges the spot where the camera's ray crosses the plane,
// so the result depends on the viewing angle.
bool Rectangle::Contains(const engine::Transform* transform, const engine::Camera& camera,
                         const glm::vec2& screenPoint) const {
    return Raycast(transform, camera.ScreenPointToRay(screenPoint));
}

// A false answer can still leave a usable point: the plane hit outside the rectangle. Only a ray
// that misses the plane leaves zero.
bool Rectangle::Project(const engine::Transform* transform, const engine::Camera& camera,
                        const glm::vec2& screenPoint, glm::vec3& worldPoint) const {
    return Raycast(transform, camera.ScreenPointToRay(screenPoint), worldPoint);
}

bool Rectangle::Raycast(const engine::Transform* transform, const engine::Ray& ray, glm::vec3& hitPoint,
                        float& distance) const {
    hitPoint = glm::vec3(0.0f);
    if (!ComputeRectanglePlane(transform).Raycast(ray, distance)) return false;
    hitPoint = ray.GetPoint(distance);
    // The hit point and distance are already written here, so they describe the plane hit even
    // when it falls outside the rectangle and the answer is false.
    return Contains(transform, hitPoint);
}

bool Rectangle::Raycast(const engine::Transform* transform, const engine::Ray& ray, glm::vec3& hitPoint) const {
    float distance;
    return Raycast(transform, ray, hitPoint, distance);
}

bool Rectangle::Raycast(const engine::Transform* transform, const engine::Ray& ray, float& distance) const {
    glm::vec3 hitPoint;
    return Raycast(transform, ray, hitPoint, distance);
}

bool Rectangle::Raycast(const engine::Transform* transform, const engine::Ray& ray) const {
    glm::vec3 hitPoint;
    float distance;
    return Raycast(transform, ray, hitPoint, distance);
}

Plane Rectangle::ComputeRectanglePlane(const engine::Transform* transform) {
    return transform ? Space2DUtility::Compute2DObjectPlane(*transform) : Plane::WorldXY();
}

glm::vec2 Rectangle::ProjectIntoLocalSpace(const engine::Transform* transform, const glm::vec3& worldPoint) {
    // Without a transform, world and local space are the same, matching the world XY plane that
    // ComputeRectanglePlane picks in that case.
    return glm::vec2(transform ? transform->InverseTransformPoint(worldPoint) : worldPoint);
}

glm::vec3 Rectangle::TransformLocal2DPointIntoWorldSpace(const engine::Transform* transform,
                                                         const glm::vec2& point) {
    const glm::vec3 local(point, 0.0f);
    return transform ? transform->TransformPoint(local) : local;
}

std::vector<glm::vec3> Rectangle::GetLocalVertices() const {
    const glm::vec2 min = GetRect().Min(), max = GetRect().Max();
    // Bottom left, top left, top right, bottom right. The default rectangle gives (-0.5, -0.5),
    // (-0.5, 0.5), (0.5, 0.5), (0.5, -0.5); the outline drawing joins them in this order.
    return {{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}};
}

std::vector<glm::vec3> Rectangle::GetWorldVertices(const engine::Transform* transform) const {
    std::vector<glm::vec3> vertices = GetLocalVertices();
    // Cutting the vertex to x, y loses nothing, since local vertices have z = 0.
    for (glm::vec3& v : vertices) v = TransformLocal2DPointIntoWorldSpace(transform, glm::vec2(v));
    return vertices;
}

bool Rectangle::GetScreenAlignedTransformInfos(const engine::Transform& transform, const engine::Camera* camera,
                                               AlignedTransformInfos& infos) {
    return AlignedInfos(transform, camera, &engine::Camera::WorldToScreenPoint, &engine::Camera::ScreenToWorldPoint,
                        infos);
}

engine::Rect Rectangle::GetScreenAlignedRectangle(const engine::Transform& transform,
                                                  const engine::Camera* camera) const {
    AlignedTransformInfos infos;
    if (!GetScreenAlignedTransformInfos(transform, camera, infos)) return {};
    const glm::vec2 size = Size() * infos.scale;
    // The camera's y is turned over to count from the top: with a screen 1080 high, a centre at y
    // = 800 and a height of 100, the top edge is 1080 - 800 - 50 = 230.
    return {infos.center.x - size.x * 0.5f, static_cast<float>(engine::Screen::Height()) - infos.center.y - size.y * 0.5f,
            size.x, size.y};
}

std::vector<glm::vec3> Rectangle::GetScreenAlignedVertices(const engine::Transform& transform,
                                                           const engine::Camera* camera) const {
    std::vector<glm::vec3> vertices = GetLocalVertices();
    for (glm::vec3& v : vertices) v = TransformLocal2DPointIntoScreenAlignedWorldSpace(transform, camera, glm::vec2(v));
    return vertices;
}

glm::vec3 Rectangle::TransformLocal2DPointIntoScreenAlignedWorldSpace(const engine::Transform& transform,
                                                                      const engine::Camera* camera,
                                                                      const glm::vec2& point) {
    AlignedTransformInfos infos;
    // With no camera to align to, the point falls back to its ordinary place on the transform's
    // plane, rotation included.
    if (!GetScreenAlignedTransformInfos(transform, camera, infos)) return TransformLocal2DPointIntoWorldSpace(&transform, point);
    // Resolved again because AlignedInfos replaced only its own copy of the pointer; its success
    // means this one is not null.
    camera = CameraOrMain(camera);
    // The offset is in pixels and leaves the depth alone, so all corners share the centre's depth.
    // At a scale of 200, local (0.5, 0.5) lies 100 pixels right of and above the centre.
    return camera->ScreenToWorldPoint(infos.center + glm::vec3(point * infos.scale, 0.0f));
}

bool Rectangle::GetViewportAlignedTransformInfos(const engine::Transform& transform, const engine::Camera* camera,
                                                 AlignedTransformInfos& infos) {
    return AlignedInfos(transform, camera, &engine::Camera::WorldToViewportPoint,
                        &engine::Camera::ViewportToWorldPoint, infos);
}

engine::Rect Rectangle::GetViewportAlignedRectangle(const engine::Transform& transform,
                                                    const engine::Camera* camera) const {
    AlignedTransformInfos infos;
    if (!GetViewportAlignedTransformInfos(transform, camera, infos)) return {};
    const glm::vec2 size = Size() * infos.scale;
    // No flip against the screen height here, as viewport y is kept pointing up.
    return {infos.center.x - size.x * 0.5f, infos.center.y - size.y * 0.5f, size.x, size.y};
}

void Rectangle::DisplayLinesGizmos(const engine::Transform* transform, engine::Color color) const {
    GizmoUtility::DrawLoop(GetWorldVertices(transform), color);
}

void Rectangle::DisplayScreenAlignedLinesGizmos(const engine::Transform& transform, const engine::Camera* camera,
                                                engine::Color color) const {
    GizmoUtility::DrawLoop(GetScreenAlignedVertices(transform, camera), color);
}

}  // namespace ButtonKit
