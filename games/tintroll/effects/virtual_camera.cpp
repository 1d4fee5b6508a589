/*
 * Works out the driven camera's field of view, angle and position from the target and the cached
 * framing body, at start, in each late update and on request.
 */
#include "games/tintroll/effects/virtual_camera.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace tintroll {

void VirtualCamera::InvalidateComponentPipeline() {
    body_ = object().GetComponent<FramingBody>();
}

void VirtualCamera::OnStart() {
    InvalidateComponentPipeline();
    Apply();
}

void VirtualCamera::OnLateUpdate() { Apply(); }

void VirtualCamera::Apply() {
    const FramingBody* body = body_.get();
    engine::Camera* driven = camera ? camera.get() : engine::Camera::Main();
    if (!body || !driven) return;
    driven->SetOrthographic(false);
    driven->SetFieldOfView(fieldOfView);
    engine::Transform& t = driven->transform();
    // The rotation has to be set first, because Up() and Forward() below are read from it.
    t.SetEulerAngles({pitch, 0, 0});
    // Raised along its own up so that the target lands at screenY.
    const float halfHeight = body->cameraDistance * std::tan(glm::radians(fieldOfView) / 2);
    // At distance 35 and a 40 degree field, halfHeight is about 12.74; a screenY of 0.25 raises
    // the camera by about 6.37.
    const glm::vec3 lift = t.Up() * ((0.5f - body->screenY) * 2 * halfHeight);
    t.SetPosition(target - t.Forward() * body->cameraDistance + lift);
}

}  // namespace tintroll
