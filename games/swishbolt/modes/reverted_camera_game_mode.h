#pragma once
// The picture is turned upside down for the run; leaving the run, however it ended, turns it back.

#include "games/swishbolt/modes/normal_like_without_mult_game_mode.h"

namespace swishbolt {

class RevertedCameraGameMode : public NormalLikeWithoutMultGameMode {
public:
    void ResetRun() override;
    void DestroyMode() override;
};

}  // namespace swishbolt
