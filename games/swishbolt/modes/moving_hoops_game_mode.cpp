/*
 * Keeps the ride of the current hoop in one tween handle, which is stopped before the base removes
 * the hoop.
 */
#include "games/swishbolt/modes/moving_hoops_game_mode.h"

namespace swishbolt {

void MovingHoopsGameMode::CreateHoop() {
    SlideInRidingHoop(0.0f, kHoopMaxY, kLowY, kHighY, &pathTween_);
}

void MovingHoopsGameMode::RemoveHoop(Hoop* hoop) {
    StopRiding(hoop, pathTween_);
    NormalLikeWithoutMultGameMode::RemoveHoop(hoop);
}

}  // namespace swishbolt
