#pragma once
// The ordinary challenge run where every basket is worth 1: no multiplier, and a swish sets the ball
// on fire at once. The base of the hoop placement and camera variants.

#include "games/swishbolt/modes/normal_like_game_mode.h"

namespace swishbolt {

class NormalLikeWithoutMultGameMode : public NormalLikeGameMode {
public:
    void OnScoring(Ball* ball, Hoop* hoop, bool swish) override;

protected:
    // The swish effects of the one-point modes: the hoop's effect, the ball on fire, a flash of the
    // selected skin's fire colour and a shake.
    void CelebrateSwish(Ball* ball, Hoop* hoop);
};

}  // namespace swishbolt
