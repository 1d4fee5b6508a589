/*
 * Turns a screen point into a camera ray, meets it with the object's plane and gives the hit in
 * world or local space. The overloads build on each other: the local one converts the world hit,
 * and the two-component ones cut down the three-component results.
 */
#include "toolkit/buttonkit/geometry/space2d_utility.h"

namespace ButtonKit {

// Only position and rotation shape the plane; the object's scale does not move it.
Plane Space2DUtility::Compute2DObjectPlane(const engine::Transform& transform) {
    return Plane::Through(transform.Position(), -transform.Forward());
}

bool Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(const engine::Transform& transform,
                                                              const engine::Camera& camera,
                                                              const glm::vec2& screenPoint, glm::vec3& worldPoint) {
    const engine::Ray ray = camera.ScreenPointToRay(screenPoint);
    float distance;
    // The distance is read only after a hit, so a miss never feeds it into the point.
    if (!Compute2DObjectPlane(transform).Raycast(ray, distance)) {
        worldPoint = glm::vec3(0.0f);
        return false;
    }
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(const engine::Transform& transform,
                                                              const engine::Camera& camera,
                                                              const glm::vec2& screenPoint, glm::vec2& worldPoint) {
    glm::vec3 world;
    const bool hit = ProjectScreenPointOn2DObjectInWorldSpace(transform, camera, screenPoint, world);
    // Drops world z, so on a tilted object this is not a position measured along its surface; the
    // local overload gives that. After a miss it is still zero, because the call above clears its
    // output.
    worldPoint = glm::vec2(world);
    return hit;
}

bool Space2DUtility::ProjectScreenPointOn2DObjectInLocalSpace(const engine::Transform& transform,
                                                              const engine::Camera& camera,
                                                              const glm::vec2& screenPoint, glm::vec3& localPoint) {
    glm::vec3 world;
    if (!ProjectScreenPointOn2DObjectInWorldSpace(transform, camera, screenPoint, world)) {
        // Zero is written directly, since the world zero left by a miss would turn into some other
        // local point for an object away from the origin.
        localPoint = glm::vec3(0.0f);
        return false;
    }
    // The plane passes through the object's origin across its forward axis, so local z comes out
    // as zero, give or take rounding.
    localPoint = transform.InverseTransformPoint(world);
    return true;
}

bool Space2DUtility::ProjectScreenPointOn2DObjectInLocalSpace(const engine::Transform& transform,
                                                              const engine::Camera& camera,
                                                              const glm::vec2& screenPoint, glm::vec2& localPoint) {
    glm::vec3 local;
    const bool hit = ProjectScreenPointOn2DObjectInLocalSpace(transform, camera, screenPoint, local);
    localPoint = glm::vec2(local);
    return hit;
}

}  // namespace ButtonKit
