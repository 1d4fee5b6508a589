/*
 * Treats a swish as one challenge point and sends a plain basket to GameOverOrContinue after
 * putting out the fire.
 */
#include "games/swishbolt/modes/perfect_or_die_game_mode.h"

namespace swishbolt {

void PerfectOrDieGameMode::OnScoring(Ball* ball, Hoop* hoop, bool swish) {
    if (isGameOver_ || !ball || !hoop) return;
    StartBasket(ball, hoop);
    if (swish) {
        CelebrateSwish(ball, hoop);
        Credit(1);
    } else {
        StopBurns(ball);
        GameOverOrContinue();
    }
    SetScore(score_ + 1);
}

}  // namespace swishbolt
