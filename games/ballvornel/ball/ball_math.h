#pragma once
// The numbers of the ball's sound, its jolts, the camera's placement and the trail.

#include <optional>

#include <glm/glm.hpp>

#include "games/ballvornel/services/haptic_manager.h"

namespace ballvornel::BallMath {

inline constexpr float kFullVolumeSpeed = 20;
inline constexpr float kSelectJolt = 300;
inline constexpr float kLightJolt = 600;

// Loudness of the rolling loop: ground speed / 20, clamped; silent in the air.
float RollingVolume(glm::vec3 velocity, bool grounded);
// -1 at the left edge, +1 at the right.
float StereoPan(float screenX, float screenCenter);
// The pulse an acceleration of this size asks for, if any.
std::optional<HapticManager::Type> JoltFor(float acceleration);
// How far the camera moves along its forward direction so that the whole reference screen stays in
// view at the origin's distance: back on a narrower screen to keep its width, not at all on a wider one.
float CameraForwardShift(float distance, float referenceAspect, float aspect);

inline constexpr float kTrailTime = 1.0f;
inline constexpr float kTrailDistance = 5.0f;
inline constexpr float kTrailSpeedUp = 3.0f;
inline constexpr float kTrailSpeedDown = 0.8f;

struct TrailAim {
    float target;
    float rate;
};
TrailAim TrailTarget(float speed);
// The trail time after one frame of easing.
float NextTrailTime(float current, float speed, float deltaTime);

}  // namespace ballvornel::BallMath
