/*
 * Settles a game over as either a continue or a confirmed end. OnGameOver starts the countdown or
 * confirms at once; after that the player's choice, the timer or the end of the load closes it
 * through EndCountdown. Accepting leads to Continue, directly or by way of a video, and the other
 * endings lead to Confirm.
 */
#include "games/coilrun/framework/simple_game/continue_manager.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "games/coilrun/framework/ads/ads_manager.h"
#include "games/coilrun/framework/game/game.h"
#include "launcher/services/ads_all.h"

namespace coilrun::GameFramework::SimpleGame {

bool ContinueManager::CanContinue() const {
    if (!AdsKit::AdsManager::Instance()) return true;
    launcher::AdsAll* ads = launcher::AdsAll::Instance();
    if (!ads) {
        engine::Log::Warning("ContinueManager: no advertising facade; no video to continue with");
        return false;
    }
    return ads->CheckVideoAvailable();
}

bool ContinueManager::EndCountdown() {
    if (!continueCountdownInProgress_) return false;
    // Cleared before the notice, so a listener that calls back in finds the countdown over and
    // cannot settle the offer a second time.
    continueCountdownInProgress_ = false;
    onContinueCountdownToggle.Invoke(continueCountdownInProgress_);
    return true;
}

void ContinueManager::OnGameOver() {
    // With the default of one continue, the first game over finds 0 used and may offer; after a
    // continue the next finds 1 and is confirmed at once.
    if (!CanContinue() || continueUsedThisPlay_ >= maxContinueByPlay) {
        Confirm();
        return;
    }
    continueCountdownInProgress_ = true;
    continueCountdownRemainingTime_ = continueCountdownDuration;
    onContinueCountdownToggle.Invoke(continueCountdownInProgress_);
}

void ContinueManager::OnUpdate() {
    if (!continueCountdownInProgress_) return;
    continueCountdownRemainingTime_ -= engine::Time::DeltaTime();
    if (continueCountdownRemainingTime_ <= 0) {
        EndCountdown();
        Confirm();
    }
}

void ContinueManager::AskForContinue() {
    // Ending the countdown first keeps it from running out and confirming the game over while the
    // video plays.
    if (!EndCountdown()) return;
    if (!AdsKit::AdsManager::Instance()) {
        Continue();
        return;
    }
    if (launcher::AdsAll* ads = launcher::AdsAll::Instance())
        ads->ShowVideo();
    else
        engine::Log::Warning("ContinueManager: no advertising facade; no video shown");
}

void ContinueManager::StopCountdown() {
    if (EndCountdown()) Confirm();
}

void ContinueManager::Continue() {
    Game* g = game();
    if (!g || !g->IsGameOver()) {
        engine::Log::Warning("ContinueManager: a continue outside game over is ignored");
        return;
    }
    continueCountdownInProgress_ = false;
    continueUsedThisPlay_ += 1;
    // Raised even when AskForContinue has already closed the countdown, so listeners can get false
    // twice for one offer.
    onContinueCountdownToggle.Invoke(continueCountdownInProgress_);
    // Comes before onContinue so that its listeners run after the game over has been cancelled.
    g->CancelGameOver();
    engine::Log::Info("Continue");
    onContinue.Invoke();
}

void ContinueManager::OnRewardedAdEnd(bool success) {
    if (success)
        Continue();
    else
        Confirm();
}

void ContinueManager::OnLoadGame() {
    // Drops a running offer without confirming it; confirming is left to OnLoadGameEnd, which runs
    // first when a load in force is replaced.
    EndCountdown();
    continueCountdownInProgress_ = false;
    continueUsedThisPlay_ = 0;
}

void ContinueManager::OnLoadGameEnd() {
    if (EndCountdown()) Confirm();
}

void ContinueManager::OnSetUp() {
    ClaimInstance(engine::kFirstWinsWarned);
}

void ContinueManager::OnTearDown() {
    ReleaseInstance();
}

}  // namespace coilrun::GameFramework::SimpleGame
