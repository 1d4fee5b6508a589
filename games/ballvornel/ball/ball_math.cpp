#include "games/ballvornel/ball/ball_math.h"

#include <algorithm>

namespace ballvornel::BallMath {

float RollingVolume(glm::vec3 velocity, bool grounded) {
    if (!grounded) return 0;
    return std::clamp(glm::length(glm::vec3(velocity.x, 0, velocity.z)) / kFullVolumeSpeed, 0.0f, 1.0f);
}

float StereoPan(float screenX, float screenCenter) {
    return screenCenter > 0 ? (screenX - screenCenter) / screenCenter : 0.0f;
}

std::optional<HapticManager::Type> JoltFor(float acceleration) {
    if (acceleration >= kLightJolt) return HapticManager::Type::Light;
    if (acceleration >= kSelectJolt) return HapticManager::Type::Select;
    return std::nullopt;
}

float CameraForwardShift(float distance, float referenceAspect, float aspect) {
    // Moving forward on a wider screen would crop the reference's height, the shape and the waiting
    // screen's captions would meet; it keeps the reference's height there instead, as canvases do.
    return distance - distance * referenceAspect / std::min(aspect, referenceAspect);
}

TrailAim TrailTarget(float speed) {
    float target = kTrailDistance / std::max(speed, 0.1f);
    if (target < kTrailTime) return {target, kTrailSpeedUp};
    return {kTrailTime, kTrailSpeedDown};
}

float NextTrailTime(float current, float speed, float deltaTime) {
    TrailAim aim = TrailTarget(speed);
    float t = std::clamp(deltaTime * aim.rate, 0.0f, 1.0f);
    return std::clamp(current + (aim.target - current) * t, 0.01f, 1.0f);
}

}  // namespace ballvornel::BallMath
