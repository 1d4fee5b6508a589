#pragma once
// A swish scores; a plain basket brings the continue offer, or ends the run once it was used.

#include "games/swishbolt/modes/normal_like_without_mult_game_mode.h"

namespace swishbolt {

class PerfectOrDieGameMode : public NormalLikeWithoutMultGameMode {
public:
    void OnScoring(Ball* ball, Hoop* hoop, bool swish) override;
};

}  // namespace swishbolt
