#pragma once
// Screen points onto the plane of a flat object: the plane through the object's world position whose
// normal is minus its forward axis (its local XY plane), met by the camera's ray through the point.

#include <glm/glm.hpp>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "toolkit/buttonkit/geometry/plane.h"

namespace ButtonKit {

class Space2DUtility {
public:
    static Plane Compute2DObjectPlane(const engine::Transform& transform);
    // No hit: the point is zero and the answer false.
    static bool ProjectScreenPointOn2DObjectInWorldSpace(const engine::Transform& transform,
                                                         const engine::Camera& camera, const glm::vec2& screenPoint,
                                                         glm::vec3& worldPoint);
    static bool ProjectScreenPointOn2DObjectInWorldSpace(const engine::Transform& transform,
                                                         const engine::Camera& camera, const glm::vec2& screenPoint,
                                                         glm::vec2& worldPoint);
    static bool ProjectScreenPointOn2DObjectInLocalSpace(const engine::Transform& transform,
                                                         const engine::Camera& camera, const glm::vec2& screenPoint,
                                                         glm::vec3& localPoint);
    static bool ProjectScreenPointOn2DObjectInLocalSpace(const engine::Transform& transform,
                                                         const engine::Camera& camera, const glm::vec2& screenPoint,
                                                         glm::vec2& localPoint);
};

}  // namespace ButtonKit
