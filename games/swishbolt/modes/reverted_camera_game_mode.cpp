/*
 * Rolls the camera half a turn about z after the base reset and levels it after the base teardown,
 * doing nothing without a camera.
 */
#include "games/swishbolt/modes/reverted_camera_game_mode.h"

#include "engine/core/transform.h"

namespace swishbolt {

void RevertedCameraGameMode::ResetRun() {
    NormalLikeWithoutMultGameMode::ResetRun();
    if (engine::Transform* camera = CameraTransform()) camera->SetEulerAngles({0, 0, 180});
}

void RevertedCameraGameMode::DestroyMode() {
    NormalLikeWithoutMultGameMode::DestroyMode();
    if (engine::Transform* camera = CameraTransform()) camera->SetEulerAngles({0, 0, 0});
}

}  // namespace swishbolt
