/*
 * Slides a hoop in to x -4.5 or 4.5, by the side of play, at a random height from -1 to 3.5.
 */
#include "games/swishbolt/modes/deadly_roof_bottom_game_mode.h"

#include "engine/core/random.h"
#include "games/swishbolt/rules/hoop.h"

namespace swishbolt {

void DeadlyRoofBottomGameMode::CreateHoop() {
    Hoop* hoop = TakeHoop();
    if (!hoop) return;
    hoop->ResetHoop();
    float side = direction_ == DIRECTION_LEFT ? -1.0f : 1.0f;
    SlideHoopIn(hoop, engine::Random::Range(kMinY, kMaxY), side * kHoopInX);
}

}  // namespace swishbolt
