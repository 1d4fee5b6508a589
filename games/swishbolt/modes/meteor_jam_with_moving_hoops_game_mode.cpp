/*
 * Keeps the ride's tween in pathTween_, so RemoveHoop can stop the ride before the base mode takes
 * the hoop.
 */
#include "games/swishbolt/modes/meteor_jam_with_moving_hoops_game_mode.h"

namespace swishbolt {

void MeteorJamWithMovingHoopsGameMode::CreateHoop() {
    SlideInRidingHoop(kLowY, kHighY, kLowY, kHighY, &pathTween_);
}

void MeteorJamWithMovingHoopsGameMode::RemoveHoop(Hoop* hoop) {
    StopRiding(hoop, pathTween_);
    MeteorJamMode::RemoveHoop(hoop);
}

}  // namespace swishbolt
