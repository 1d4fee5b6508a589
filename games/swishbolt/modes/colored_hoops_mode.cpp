/*
 * Scores baskets with the shared multiplier while a countdown runs, and ends the challenge on a
 * ground touch after time is up. ResetRun takes the length from the challenge, each basket refills
 * to that length, and OnTouchGround only looks at what is left.
 */
#include "games/swishbolt/modes/colored_hoops_mode.h"

#include <algorithm>

#include "engine/time/time.h"
#include "games/swishbolt/challenges/challenge_manager.h"
#include "games/swishbolt/screens/ui_manager.h"

namespace swishbolt {

void ColoredHoopsMode::ResetRun() {
    DetachNetCollider();
    DestroyCurrentBall();
    perfectChain_ = 0;
    if (UIManager* ui = Screens()) ui->SetChainPerfect(0);
    SwishboltChallenge* challenge = Challenge();
    // A missing challenge counts as one without a time limit, which a negative time stands for;
    // the bar is then hidden.
    float t = challenge ? challenge->time : -1;
    ShowTimerBar(t >= 0);
    if (t < 0) {
        timerSpeedMultiplier_ = 0;
        t = kNoTimer;
    }
    timerStart_ = t;
    SetTimer(t);
    SetScore(0);
    SetDirection(DIRECTION_RIGHT);
    hasGameStarted_ = isGameOver_ = false;
    currentBallParameters_ = ChooseBall(true);
}

void ColoredHoopsMode::UpdateTimer() {
    if (hasGameStarted_ && score_ > 0) SetTimer(timer_ - engine::Time::DeltaTime() * timerSpeedMultiplier_);
}

void ColoredHoopsMode::OnScoring(Ball* ball, Hoop* hoop, bool swish) {
    if (isGameOver_ || !ball || !hoop) return;
    int points = ScoreWithMultiplier(ball, hoop, swish);
    // The refill goes to the full starting length, whatever was left.
    SetTimer(timerStart_);
    timerSpeedMultiplier_ = DrainAfterBasket(timerSpeedMultiplier_);
    if (UIManager* ui = Screens()) ui->ShowTimeOut(false);
    // Credited last, because the points can end the run and the score and timer must be settled by
    // then.
    Credit(points);
}

void ColoredHoopsMode::OnTouchGround(Ball*) {
    // The run ends once: contacts after the end change nothing.
    if (isGameOver_ || timer_ > 0) return;
    if (ChallengeManager* manager = ChallengeManager::Instance()) manager->ChallengeOver();
}

}  // namespace swishbolt
