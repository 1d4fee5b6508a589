/*
 * Scores every basket as one flat point, while the chain of swishes is kept for display alone.
 * OnScoring settles effects, score and timer before it credits the challenge, since the credit may
 * end the run. CelebrateSwish is separate so that variants with other scoring rules can share it.
 */
#include "games/swishbolt/modes/normal_like_without_mult_game_mode.h"

#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/hoop.h"
#include "games/swishbolt/rules/inventory_manager.h"
#include "games/swishbolt/scene/ball_parameters.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "games/swishbolt/sound/sound_ids.h"

namespace swishbolt {

void NormalLikeWithoutMultGameMode::CelebrateSwish(Ball* ball, Hoop* hoop) {
    hoop->Swish();
    ball->StartBurn();
    InventoryManager* inventory = InventoryManager::Instance();
    const BallParameters* skin = inventory ? inventory->CurrentBallParameters() : nullptr;
    if (UIManager* ui = Screens()) {
        // Without a selected skin there is no colour to flash, but the shake still happens.
        if (skin) ui->FlashScreen(skin->OnFireSwishColor);
        ui->ShakeScreen();
    }
    PlaySfx(Sfx::Swish);
}

void NormalLikeWithoutMultGameMode::OnScoring(Ball* ball, Hoop* hoop, bool swish) {
    if (isGameOver_ || !ball || !hoop) return;
    StartBasket(ball, hoop);
    if (swish) {
        CelebrateSwish(ball, hoop);
        // The chain never changes the points: a third swish in a row shows 3 and still earns 1.
        ++perfectChain_;
    } else {
        perfectChain_ = 0;
        StopBurns(ball);
        PlaySfx(Sfx::Basket);
    }
    UIManager* ui = Screens();
    if (ui) ui->SetChainPerfect(perfectChain_);
    if (swish)
        ShowPointsLater(1);
    else if (ui)
        ui->ShowScorePlus(kScorePlusPosition, 1);
    SetScore(score_ + 1);
    RefillNormalTimer();
    Credit(1);
}

}  // namespace swishbolt
