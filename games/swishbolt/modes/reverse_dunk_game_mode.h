#pragma once
// Every push sends the ball away from the hoop, and the inner wall that stands is the one away from
// it: the ball reaches the hoop by wrapping around the screen.

#include "games/swishbolt/modes/normal_like_without_mult_game_mode.h"

namespace swishbolt {

class ReverseDunkGameMode : public NormalLikeWithoutMultGameMode {
public:
    void SetDirection(int d) override;
    void OnAcceptRewardedVideo() override;
};

}  // namespace swishbolt
