#pragma once
// Multiplier scoring against a countdown of the challenge's length that starts with the first point,
// is refilled by every basket and drains faster after each. Once it has run out the first ground
// touch ends the run; there is no continue. (The hoops' colour themes are declared but unused.)

#include "games/swishbolt/modes/normal_like_game_mode.h"

namespace swishbolt {

enum class ColoredHoopColor { RED = 0, BLUE = 1, GREEN = 2 };

class ColoredHoopsMode : public NormalLikeGameMode {
public:
    void ResetRun() override;
    void UpdateTimer() override;
    void OnScoring(Ball* ball, Hoop* hoop, bool swish) override;
    void OnTouchGround(Ball* ball) override;
    // No continue in this mode, and deadly walls do nothing.
    void OnAcceptRewardedVideo() override {}
    void OnDeclineRewardedVideo() override {}
    void GameOverOrContinue() override {}
};

}  // namespace swishbolt
