#pragma once
// The endless mode. Each tap throws the ball towards the side where a hoop has slid in; every basket
// sends that hoop away, flips the side, and 0.3 s later a new hoop slides in on the other side. A 10 s
// timer starts draining at the first basket, is refilled by every basket and drains 0.1 faster after
// each (capped at 6.5). A swish raises a multiplier that doubles the points, up to 8 a basket, and the
// third swish in a row sets the ball on fire. Out of time, taps no longer throw: a ball that still
// scores refills the timer, one that reaches the floor brings the one continue of the run, paid by a
// rewarded video. The run ends storing the best score and the skin's game count.

#include "games/swishbolt/modes/court_mode.h"

namespace swishbolt {

class NormalGameMode : public CourtMode {
public:
    using EditorReferences = ThrowReferences;
    EditorReferences references;
    float timerStart = kEndlessTimer;

    void ResetRun() override;
    void GameStart() override;
    void GameOver() override;
    void GameExit() override;
    void DestroyMode() override;
    void OnScoring(Ball* ball, Hoop* hoop, bool swish) override;
    void OnTouchGround(Ball* ball) override;
    void OnAcceptRewardedVideo() override;
    void OnDeclineRewardedVideo() override;

    virtual void UpdateTimer();
    virtual void SetTimer(float t);
    void CreateHoop() override;

    int ScoreRequiredForTimer() const { return scoreRequiredForTimer_; }
    float TimerSpeedMultiplier() const { return timerSpeedMultiplier_; }
    float Timer() const { return timer_; }
    int BestScore() const { return bestScore_; }
    int TotalHoop() const { return totalHoop_; }
    int TotalSwish() const { return totalSwish_; }
    int MaxSwishCombo() const { return maxSwishCombo_; }

    void OnUpdate() override;

protected:
    Walls* ModeWalls() const override { return references.walls.get(); }
    const BallParameters* BallSkin() const override;
    bool TimeIsUp() const override { return timer_ <= 0; }

private:
    // The ball of a new try: current skin, start point, current direction, the net collider on it.
    void PutBallInPlay();
    void ScheduleThrow();

    float lastPointTime_ = -1;
    int scoreRequiredForTimer_ = 0;
    float timerSpeedMultiplier_ = 1;
    float timer_ = kEndlessTimer;
    int bestScore_ = 0;
    bool hoopRequestPending_ = false;
    int maxSwishCombo_ = 0;
    int swishCombo_ = 0;
    int totalSwish_ = 0;
    int totalHoop_ = 0;
    float startTime_ = 0;
};

}  // namespace swishbolt
