/*
 * Finds the camera for a zone and hands it to the variant's own test or drawing. Variants take it
 * by reference, so the null check is made here.
 */
#include "toolkit/buttonkit/zones/touch_zone_base.h"

namespace ButtonKit {

engine::Camera* TouchZoneBase::GetCamera() const {
    if (engine::Camera* camera = cameraComponent.get()) return camera;
    return engine::Camera::Main();
}

bool TouchZoneBase::ContainsScreenPoint(const glm::vec2& screenPoint) const {
    const engine::Camera* camera = GetCamera();
    return camera && _ContainsScreenPoint(screenPoint, *camera);
}

void TouchZoneBase::OnDrawGizmos() const {
    if (const engine::Camera* camera = GetCamera()) DisplayGizmos(*camera);
}

}  // namespace ButtonKit
