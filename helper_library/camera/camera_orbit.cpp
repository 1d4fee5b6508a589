/*
 * After the frame's updates the camera moves towards a goal on a sphere around the target, then
 * input changes yaw, pitch and zoom for the next frame. CalculateRotationDelta turns pointer
 * movement into degrees, which Rotate adds within the limits. UpdateZoom takes the wheel or,
 * failing that, the pinch. Without a target none of this runs.
 */
#include "helper_library/camera/camera_orbit.h"

#include <algorithm>
#include <limits>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/time/time.h"

namespace helper {

float CameraOrbit::ClampAngle(float v) {
    if (v > 360) return 0;
    if (v < 0) return v + 360;
    return v;
}

glm::vec3 CameraOrbit::SmoothCamMethod(glm::vec3 camPosition, bool isCollision) const {
    if (isCollision) return camPosition;
    // With rotationSmooth 4 and a 0.02 s frame the camera covers 0.08 of the remaining way; the
    // clamp keeps a long frame from overshooting the goal.
    const float t = std::clamp(engine::Time::DeltaTime() * rotationSmooth, 0.0f, 1.0f);
    return glm::mix(transform().Position(), camPosition, t);
}

float CameraOrbit::GetMultitouchZoom() {
    if (engine::Input::TouchCount() != 2) return 0;
    const engine::Touch a = engine::Input::GetTouch(0);
    const engine::Touch b = engine::Input::GetTouch(1);
    // Subtracting the deltas restores the previous positions: fingers 200 apart before and 180 now
    // give 20, which adds 2 to zoom_ at the default speed.
    const float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
    const float now = glm::length(a.position - b.position);
    return before - now;
}

glm::vec3 CameraOrbit::OccludeRay(glm::vec3 camPosition, glm::vec3 targetFollow, bool& isCollision) {
    const glm::vec3 line = camMask - targetFollow;
    const float length = glm::length(line);
    // A zero length has no direction and would divide by zero, so it counts as no hit.
    isCollision = length > 0 && engine::Physics::Raycast(targetFollow, line / length, &hit, length, CamOcclusion);
    if (!isCollision) return camPosition;
    rotationSmooth = 10;
    return {hit.point.x + hit.normal.x * 0.5f, camPosition.y, hit.point.z + hit.normal.z * 0.5f};
}

glm::vec2 CameraOrbit::CalculateRotationDelta(bool& rotationChanged) {
    using engine::Input;
    const glm::vec2 pointer = Input::PointerPosition();
    if (Input::PointerDown()) mouseLastPos_ = pointer;
    if (Input::TouchCount() <= 1 && Input::PointerHeld()) {
        const bool was = wasMultitouch_;
        wasMultitouch_ = false;
        if (!was) {
            rotationChanged = true;
            const glm::vec2 d = pointer - mouseLastPos_;
            mouseLastPos_ = pointer;
            // Yaw scales with zoom, pitch does not: at zoom 20 and a 0.02 s frame, 10 units
            // sideways give 10 * 1 * 20 * 0.02 * 3.6 = 14.4 degrees.
            return glm::vec2(d.x * horizontalSpeed * zoom_, d.y * verticalSpeed) * engine::Time::DeltaTime() * 3.6f;
        }
    } else {
        // Also set while nothing is held, so the first held frame after a release just re-anchors
        // the pointer, as after a pinch.
        wasMultitouch_ = true;
    }
    mouseLastPos_ = pointer;
    rotationChanged = false;
    return glm::vec2(0.0f);
}

void CameraOrbit::OnStart() {
    if (!target) return;
    const glm::vec3 angles = target->transform().EulerAngles();
    horizontalRotationY_ = angles.y - 45;
    // Taken unclamped; Rotate brings it into range before it matters, because zoom_ is 0 in the
    // first Move.
    verticalRotationX_ = angles.x;
}

void CameraOrbit::OnLateUpdate() {
    if (!target) return;
    Move();
    Rotate();
    UpdateZoom();
}

void CameraOrbit::Move() {
    const glm::vec3 centre = target->transform().Position();
    const glm::quat r = engine::EulerToQuat({verticalRotationX_, horizontalRotationY_, 0});
    // The rotated offset is (1, 1, 1), so the goal lies zoom_ times the square root of 3 from the
    // target: about 26 at zoom 15.
    camMask = centre - r * glm::vec3(1.0f) * zoom_;
    transform().SetPosition(SmoothCamMethod(camMask, false));
    transform().LookAt(centre);
}

void CameraOrbit::Rotate() {
    HorizontalAxis = VerticalAxis = 0;
    bool changed = false;
    const glm::vec2 delta = CalculateRotationDelta(changed);
    if (changed) {
        HorizontalAxis = delta.x;
        VerticalAxis = delta.y;
    }
    horizontalRotationY_ = ClampAngle(horizontalRotationY_ + HorizontalAxis);
    verticalRotationX_ = std::clamp(verticalRotationX_ - VerticalAxis, verticalRotationMin, verticalRotationMax);
}

void CameraOrbit::UpdateZoom() {
    float w = engine::Input::GetAxis(kZoomAxis) * zoomSpeed;
    // Below the smallest positive float means exactly zero, so the pinch is read just when the
    // wheel gives nothing.
    if (std::abs(w) < std::numeric_limits<float>::denorm_min()) w = GetMultitouchZoom() * multitouchZoomSpeed;
    // zoom_ starts at 0, so the first call lifts it to at least minZoom.
    zoom_ = std::clamp(zoom_ + w, minZoom, maxZoom);
}

}  // namespace helper
