/*
 * Sends one swish to the hoop, the ball and the screen, choosing each effect by the multiplier
 * just reached.
 */
#include "games/swishbolt/effects/swish_effects.h"

#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/hoop.h"
#include "games/swishbolt/scene/ball_parameters.h"
#include "games/swishbolt/screens/ui_manager.h"

namespace swishbolt {

void ShowSwish(Ball& ball, Hoop& hoop, int nextMultiplier, int maxMultiplier, const BallParameters* skin,
               UIManager* ui) {
    hoop.Swish();
    // When the maximum is itself 2, both calls run, the full burn after the soft one.
    if (nextMultiplier == 2) ball.SoftBurn();
    if (nextMultiplier == maxMultiplier) ball.StartBurn();
    // The hoop and ball have already reacted by now; a missing UI or skin costs just the screen
    // effects.
    if (!ui || !skin) return;
    if (nextMultiplier == maxMultiplier) {
        ui->FlashScreen(skin->OnFireSwishColor);
        ui->ShakeScreen();
    } else {
        ui->FlashScreen(skin->NormalSwishColor);
    }
}

}  // namespace swishbolt
