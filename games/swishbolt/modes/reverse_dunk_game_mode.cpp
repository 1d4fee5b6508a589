/*
 * Mirrors only the side applied to the scene; direction_ still names the hoop's side, so the
 * inherited CreateHoop needs no change.
 */
#include "games/swishbolt/modes/reverse_dunk_game_mode.h"

#include "games/swishbolt/rules/ball.h"

namespace swishbolt {

void ReverseDunkGameMode::SetDirection(int d) {
    direction_ = d;
    ApplySide(-d, -d);
}

void ReverseDunkGameMode::OnAcceptRewardedVideo() {
    NormalLikeWithoutMultGameMode::OnAcceptRewardedVideo();
    // The base has just aimed the new ball at the hoop, so it is turned round afterwards.
    if (Ball* ball = currentBall_.get()) ball->UpdateBallDirection(-direction_);
}

}  // namespace swishbolt
