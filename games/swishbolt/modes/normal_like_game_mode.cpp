/*
 * Plays one challenge run whose clock is picked in ResetRun from the challenge's settings.
 * GameStart launches the ball and the first hoop, OnUpdate handles the clock and the taps, and
 * OnScoring passes the points on to the challenge. At zero a floor touch goes to
 * GameOverOrContinue; accepting the continue rebuilds ball, hoop and clock within the same run,
 * and declining it ends the challenge. Variants replace single steps such as OnScoring or
 * CreateHoop and inherit the rest.
 */
#include "games/swishbolt/modes/normal_like_game_mode.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "games/swishbolt/challenges/challenge_manager.h"
#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/hoop.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "games/swishbolt/sound/sound_ids.h"

namespace swishbolt {

bool NormalLikeGameMode::UsesNormalTimer() const {
    SwishboltChallenge* challenge = Challenge();
    return challenge && challenge->useNormalGameTimer;
}

void NormalLikeGameMode::ResetRun() {
    DetachNetCollider();
    DestroyCurrentBall();
    perfectChain_ = 0;
    if (UIManager* ui = Screens()) ui->SetChainPerfect(0);
    SwishboltChallenge* challenge = Challenge();
    if (UsesNormalTimer()) {
        timerStart_ = kEndlessTimer;
        timerSpeedMultiplier_ = 1;
        ShowTimerBar(true);
    } else if (!challenge || challenge->time < 0) {
        timerStart_ = kNoTimer;
        timerSpeedMultiplier_ = 0;
        ShowTimerBar(false);
    } else {
        timerStart_ = challenge->time;
        ShowTimerBar(true);
    }
    SetTimer(timerStart_);
    SetScore(0);
    SetDirection(DIRECTION_RIGHT);
    hasGameStarted_ = isGameOver_ = hasBounce_ = false;
    currentBallParameters_ = ChooseBall(true);
}

void NormalLikeGameMode::GameStart() {
    if (!BeginRun()) return;
    Ball* ball = MakeBallAt(references.ballStartPosition.get());
    SetDirection(DIRECTION_RIGHT);
    AttachNetCollider(ball);
    After(kLaunchDelay, [this] {
        if (Ball* b = currentBall_.get()) b->FirstImpulse(references.firstImpulseForce);
        CreateHoop();
    });
}

void NormalLikeGameMode::OnUpdate() {
    // The clock is updated before the tap is read, so the first tap, which sets hasBounce_, starts
    // the drain only from the next frame.
    UpdateTimer();
    if (timer_ > 0 && currentBall_ && hasGameStarted_ && TappedThisFrame()) {
        hasBounce_ = true;
        currentBall_->AddImpulse(references.impulseForce);
    }
}

void NormalLikeGameMode::UpdateTimer() {
    if (hasGameStarted_ && hasBounce_) SetTimer(timer_ - engine::Time::DeltaTime() * timerSpeedMultiplier_);
}

void NormalLikeGameMode::SetTimer(float t) {
    // Compares the old value with the new one, so the time-out effects come once per run-down and
    // not on each frame spent at zero.
    if (t <= 0 && timer_ > 0) {
        if (UIManager* ui = Screens()) {
            ui->ShowTimeOut(true);
            ui->Vignette(true);
        }
        if (hasGameStarted_) PlaySfx(Sfx::TimeOut);
    }
    timer_ = std::clamp(t, 0.0f, timerStart_);
    if (UIManager* ui = Screens()) ui->SetTimer(timer_, timerStart_);
}

void NormalLikeGameMode::RefillNormalTimer() {
    // A plain countdown gains nothing from a basket, so it leaves here with its time, rate and
    // display untouched.
    if (!UsesNormalTimer()) return;
    SetTimer(timerStart_);
    timerSpeedMultiplier_ = DrainAfterBasket(timerSpeedMultiplier_);
    if (UIManager* ui = Screens()) ui->ShowTimeOut(false);
}

void NormalLikeGameMode::OnScoring(Ball* ball, Hoop* hoop, bool swish) {
    if (isGameOver_ || !ball || !hoop) return;
    int points = ScoreWithMultiplier(ball, hoop, swish);
    RefillNormalTimer();
    // Crediting comes last because it may end the run; score and timer are settled by then.
    Credit(points);
}

void NormalLikeGameMode::CreateHoop() {
    Hoop* hoop = TakeHoop();
    if (!hoop) return;
    hoop->ResetHoop();
    float side = direction_ == DIRECTION_LEFT ? -1.0f : 1.0f;
    SlideHoopIn(hoop, engine::Random::Range(0.0f, kHoopMaxY), side * kHoopInX);
}

void NormalLikeGameMode::OnTouchGround(Ball*) {
    // While time is left the ball may bounce on the floor freely.
    if (timer_ <= 0) GameOverOrContinue();
}

void NormalLikeGameMode::GameOverOrContinue() {
    OfferContinueOrEnd();
}

void NormalLikeGameMode::OnAcceptRewardedVideo() {
    // A run that is already over cannot be revived by a late answer to the offer.
    if (isGameOver_) return;
    if (Ball* old = currentBall_.get()) {
        StopBurns(old);
        DestroyCurrentBall();
    }
    if (Ball* ball = MakeBallAt(references.ballStartPosition.get())) {
        // The direction in force before the continue is kept, so the ball heads for the same side
        // and CreateHoop puts the new hoop there.
        ball->UpdateBallDirection(direction_);
        AttachNetCollider(ball);
    }
    // RemoveHoop is virtual, which lets a variant stop its own hoop tween here. The handle is then
    // emptied, so the old hoop is not current when the delayed CreateHoop runs.
    if (Hoop* hoop = currentHoop_.get()) RemoveHoop(hoop);
    currentHoop_.reset();
    After(kNextHoopDelay, [this] {
        if (Ball* b = currentBall_.get()) b->FirstImpulse(references.firstImpulseForce);
        CreateHoop();
    });
    isOvertime_ = true;
    if (UsesNormalTimer()) timerSpeedMultiplier_ = DrainAfterContinue(timerSpeedMultiplier_);
    SwishboltChallenge* challenge = Challenge();
    if (challenge && challenge->resetOnContinue) {
        // The score must be read before it is zeroed: at 7 points the challenge is given -7, and
        // only then does the display return to 0.
        challenge->AddPoints(-score_);
        SetScore(0);
    }
    // Counts as the first tap, so the refilled clock drains at once instead of waiting for the
    // player.
    hasBounce_ = true;
    SetTimer(timerStart_);
    if (UIManager* ui = Screens()) ui->ShowTimeOut(false);
    PlaySfx(Sfx::Continue);
}

void NormalLikeGameMode::OnDeclineRewardedVideo() {
    if (ChallengeManager* manager = ChallengeManager::Instance()) manager->ChallengeOver();
}

void NormalLikeGameMode::GameOver() {
    if (isGameOver_) return;
    EndRun();
}

void NormalLikeGameMode::GameExit() {
    QuitRun();
}

void NormalLikeGameMode::DestroyMode() {
    LeaveScene(Challenge() == nullptr || Challenge()->time < 0);
}

}  // namespace swishbolt
