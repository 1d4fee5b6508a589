/*
 * Runs one endless try as a state machine over hasGameStarted_, isOvertime_,
 * isAskingRewardedVideo_ and isGameOver_. ResetRun clears these flags, then GameStart puts a ball
 * in play and schedules the opening throw together with the first hoop. From there OnUpdate drains
 * the timer and turns taps into pushes, while OnScoring refills the timer and speeds up its drain.
 * With the timer at zero the floor becomes dangerous: OnTouchGround either raises the continue
 * prompt or, in overtime, ends the run through the game manager.
 */
#include "games/swishbolt/modes/normal_game_mode.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/rules/hoop.h"
#include "games/swishbolt/rules/hoops_manager.h"
#include "games/swishbolt/rules/inventory_manager.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "games/swishbolt/services/ad_manager.h"
#include "games/swishbolt/sound/sound_ids.h"

namespace swishbolt {

const BallParameters* NormalGameMode::BallSkin() const {
    InventoryManager* inventory = InventoryManager::Instance();
    return inventory ? inventory->CurrentBallParameters() : nullptr;
}

void NormalGameMode::ResetRun() {
    DetachNetCollider();
    DestroyCurrentBall();
    perfectChain_ = 0;
    if (UIManager* ui = Screens()) ui->SetChainPerfect(0);
    multiplier_ = 0;
    timerSpeedMultiplier_ = 1;
    lastPointTime_ = -1;
    SetTimer(timerStart);
    SetScore(0);
    SetDirection(DIRECTION_RIGHT);
    maxSwishCombo_ = swishCombo_ = totalSwish_ = totalHoop_ = 0;
    hasGameStarted_ = isGameOver_ = isOvertime_ = isAskingRewardedVideo_ = false;
    hoopRequestPending_ = false;
    // A threshold of 0 holds the timer until the first point, because UpdateTimer wants the score
    // strictly above it.
    scoreRequiredForTimer_ = 0;
    bestScore_ = engine::Prefs::GetInt(GameManager::kBestKey, 0);
    if (UIManager* ui = Screens()) ui->SetBestScore(bestScore_);
}

void NormalGameMode::PutBallInPlay() {
    Ball* ball = MakeBallAt(references.ballStartPosition.get());
    if (!ball) return;
    ball->UpdateBallDirection(direction_);
    AttachNetCollider(ball);
}

void NormalGameMode::ScheduleThrow() {
    // The ball is looked up when the delay ends, not when it is scheduled, so a ball destroyed in
    // between is skipped and the hoop still comes.
    After(kLaunchDelay, [this] {
        if (Ball* ball = currentBall_.get()) ball->FirstImpulse(references.firstImpulseForce);
        CreateHoop();
    });
}

void NormalGameMode::GameStart() {
    if (hasGameStarted_) return;
    startTime_ = engine::Time::TimeSinceStartup();
    hasGameStarted_ = true;
    if (UIManager* ui = Screens()) ui->GameStart();
    PutBallInPlay();
    ScheduleThrow();
}

void NormalGameMode::OnUpdate() {
    // Retries a hoop that CreateHoop could not get earlier. The flag is cleared before the call
    // because CreateHoop sets it again if it fails once more.
    if (hoopRequestPending_) {
        hoopRequestPending_ = false;
        CreateHoop();
    }
    // Draining comes before the tap check, so a tap in the very frame the timer reaches zero no
    // longer pushes the ball.
    UpdateTimer();
    if (timer_ > 0 && currentBall_ && hasGameStarted_ && TappedThisFrame())
        currentBall_->AddImpulse(references.impulseForce);
}

void NormalGameMode::UpdateTimer() {
    if (hasGameStarted_ && score_ > scoreRequiredForTimer_)
        SetTimer(timer_ - engine::Time::DeltaTime() * timerSpeedMultiplier_);
}

void NormalGameMode::SetTimer(float t) {
    // Only the step from above zero down to zero raises the time-out screen and its sound; later
    // calls that leave the timer at zero do not repeat them. The test needs the old timer_, so the
    // new value is written afterwards.
    if (t <= 0 && timer_ > 0) {
        if (UIManager* ui = Screens()) {
            ui->ShowTimeOut(true);
            if (multiplier_ < kMaxMultiplier) ui->Vignette(true);
        }
        if (hasGameStarted_) PlaySfx(Sfx::TimeOut);
    }
    timer_ = std::clamp(t, 0.0f, timerStart);
    if (UIManager* ui = Screens()) ui->SetTimer(timer_, timerStart);
}

void NormalGameMode::OnScoring(Ball* ball, Hoop* hoop, bool swish) {
    if (isGameOver_ || !ball || !hoop) return;
    ScoreWithMultiplier(ball, hoop, swish);
    if (swish) {
        ++swishCombo_;
        ++totalSwish_;
        maxSwishCombo_ = std::max(maxSwishCombo_, swishCombo_);
    } else {
        swishCombo_ = 0;
    }
    lastPointTime_ = engine::Time::TimeSinceStartup();
    SetTimer(timerStart);
    // The new rate applies to the timer just refilled: at a rate of 2, ten seconds on the bar last
    // five.
    timerSpeedMultiplier_ = DrainAfterBasket(timerSpeedMultiplier_);
    // A ball already in the air may score after the timer ran out. The refill has just revived the
    // run, so the time-out display goes.
    if (UIManager* ui = Screens()) ui->ShowTimeOut(false);
    ++totalHoop_;
}

void NormalGameMode::CreateHoop() {
    Hoop* hoop = NextFreeHoop();
    if (!hoop) {
        // Asks OnUpdate to try again next frame, but only if there is a hoops manager, as without
        // one no retry could succeed.
        hoopRequestPending_ = Hoops() != nullptr;
        return;
    }
    hoop->ResetHoop();
    float side = direction_ == DIRECTION_LEFT ? -1.0f : 1.0f;
    SlideHoopIn(hoop, engine::Random::Range(0.0f, kHoopMaxY), side * kHoopInX);
}

void NormalGameMode::OnTouchGround(Ball*) {
    // The floor is harmless while time is left. Overtime means the continue is already spent, so
    // there the touch is final.
    if (isGameOver_ || timer_ > 0) return;
    if (isOvertime_) {
        if (GameManager* manager = Manager()) manager->GameOver();
        return;
    }
    if (isAskingRewardedVideo_) return;
    isAskingRewardedVideo_ = true;
    if (!AdManager::HasRewardedVideoReady()) return;
    // The fire is put out while the ball still exists. OnAcceptRewardedVideo later makes a new
    // one.
    StopBurns(currentBall_.get());
    DestroyCurrentBall();
    RemoveHoop(currentHoop_.get());
    if (UIManager* ui = Screens()) ui->ShowRewardedVideoPrompt();
}

void NormalGameMode::OnAcceptRewardedVideo() {
    PutBallInPlay();
    ScheduleThrow();
    isOvertime_ = true;
    timerSpeedMultiplier_ = DrainAfterContinue(timerSpeedMultiplier_);
    // Holds the refilled timer until the next point: a continue taken at 12 sets the threshold to
    // 12, and the drain resumes once the score is above it.
    scoreRequiredForTimer_ = score_;
    SetTimer(timerStart);
    if (UIManager* ui = Screens()) ui->ShowTimeOut(false);
}

void NormalGameMode::OnDeclineRewardedVideo() {
    if (GameManager* manager = Manager()) manager->GameOver();
}

void NormalGameMode::GameOver() {
    if (isGameOver_) return;
    // Set before anything else, so a repeated call returns at once and OnScoring and OnTouchGround
    // ignore whatever the ball still does.
    isGameOver_ = true;
    if (HoopsManager* hoops = Hoops()) hoops->ResetPool();
    UIManager* ui = Screens();
    if (ui) ui->ShowTimeOut(false);
    StopBurns(currentBall_.get());
    if (Hoop* hoop = currentHoop_.get()) RemoveHoop(hoop);
    hasGameStarted_ = false;
    if (ui) ui->SetChainPerfect(0);
    if (InventoryManager* inventory = InventoryManager::Instance()) inventory->AddGameWithCurrentSkin();
    // A score equal to the best writes nothing to the preferences.
    if (score_ > bestScore_) {
        bestScore_ = score_;
        engine::Prefs::SetInt(GameManager::kBestKey, score_);
    }
    if (ui) ui->SetBestScore(bestScore_);
    PlaySfx(Sfx::GameOver);
    if (ui) {
        if (!isOvertime_ && AdManager::HasRewardedVideoReady())
            ui->GameQuit();
        else
            ui->GameOver();
    }
    if (GameManager* manager = Manager()) manager->EndDefaultGame();
}

// Abandons the run: unlike GameOver, it stores no best score and adds no game to the skin's count.
void NormalGameMode::GameExit() {
    if (isGameOver_) return;
    hasGameStarted_ = false;
    isGameOver_ = true;
    UIManager* ui = Screens();
    if (ui) ui->InitBurn();
    if (HoopsManager* hoops = Hoops()) hoops->ResetPool();
    if (Hoop* hoop = currentHoop_.get()) {
        // Tweens still moving the hoop are killed first, or they would fight the slide out for its
        // position.
        engine::Tweens::Kill(hoop);
        engine::Tweens::Kill(&hoop->transform());
        SlideHoopOut(hoop, HoopExit::Quick);
    }
    CancelNextHoop();
    StopBurns(currentBall_.get());
    After(kQuitDelay, [this] {
        if (UIManager* u = Screens()) u->GameQuit();
    });
}

void NormalGameMode::DestroyMode() {
    // Nothing of this run may fire once the mode is gone, not even when the screens complete every tween.
    engine::Tweens::Kill(this);
    // Closes both ways a hoop could still be asked for, the delayed call and the per-frame retry.
    CancelNextHoop();
    hoopRequestPending_ = false;
    DestroyCurrentBall();
    object().SetActive(false);
}

}  // namespace swishbolt
