/*
 * Refits the camera on every update from the stored angle, not from the camera's current one, so
 * repeated fits do not build up.
 */
#include "games/twistpath/play/camera_fit.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace twistpath {

float CameraFit::FieldOfViewFor(float degrees, float aspect) {
    if (aspect <= 0 || aspect >= kReferenceAspect) return degrees;
    // 60 degrees at aspect 0.45 becomes about 71.6.
    const float half = std::tan(glm::radians(degrees) / 2) * kReferenceAspect / aspect;
    return glm::degrees(2 * std::atan(half));
}

void CameraFit::SetFieldOfView(float degrees) {
    fieldOfView_ = degrees;
    Fit();
}

void CameraFit::Fit() {
    if (auto* camera = object().GetComponent<engine::Camera>())
        camera->SetFieldOfView(FieldOfViewFor(fieldOfView_, camera->Aspect()));
}

}  // namespace twistpath
