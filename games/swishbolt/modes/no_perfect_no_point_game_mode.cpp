#include "games/swishbolt/modes/no_perfect_no_point_game_mode.h"

#include "games/swishbolt/sound/sound_ids.h"

namespace swishbolt {

void NoPerfectNoPointGameMode::OnScoring(Ball* ball, Hoop* hoop, bool swish) {
    if (isGameOver_ || !ball || !hoop) return;
    StartBasket(ball, hoop);
    if (!swish) {
        StopBurns(ball);
        PlaySfx(Sfx::Rim);
        return;
    }
    CelebrateSwish(ball, hoop);
    // The point may end the run; the shown score follows right after.
    Credit(1);
    SetScore(score_ + 1);
}

}  // namespace swishbolt
