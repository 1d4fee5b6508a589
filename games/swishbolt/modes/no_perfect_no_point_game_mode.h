#pragma once
// Only a swish scores; a plain basket only flips the side and replaces the hoop.

#include "games/swishbolt/modes/normal_like_without_mult_game_mode.h"

namespace swishbolt {

class NoPerfectNoPointGameMode : public NormalLikeWithoutMultGameMode {
public:
    void OnScoring(Ball* ball, Hoop* hoop, bool swish) override;
};

}  // namespace swishbolt
