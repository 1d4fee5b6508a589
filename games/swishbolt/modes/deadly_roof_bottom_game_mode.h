#pragma once
// The court has a burning roof and bottom (deadly walls of the mode's template), so the hoops stand
// in a lower, narrower band.

#include "games/swishbolt/modes/normal_like_without_mult_game_mode.h"

namespace swishbolt {

class DeadlyRoofBottomGameMode : public NormalLikeWithoutMultGameMode {
public:
    static constexpr float kMinY = -1;
    static constexpr float kMaxY = 3.5f;

    void CreateHoop() override;
};

}  // namespace swishbolt
