#pragma once
// A challenge played by the ordinary rules: a tap pushes the ball, a hoop slides in on the side it
// must reach, every basket flips the side, and a swish raises a multiplier (1, 2, 4, 8 points). The
// timer comes from the challenge (the endless mode's refilled timer, a single countdown, or none), the
// timer stands still until the first tap, every basket is credited to the challenge, and a run has
// one continue.

#include "games/swishbolt/modes/challenge_mode_base.h"

namespace swishbolt {

class NormalLikeGameMode : public ChallengeModeBase {
public:
    static constexpr float kNoTimer = 2147483648.0f;  // 2^31 s: never runs out

    using EditorReferences = ThrowReferences;
    EditorReferences references;

    void ResetRun() override;
    void GameStart() override;
    void GameOver() override;
    void GameExit() override;
    void DestroyMode() override;
    void OnScoring(Ball* ball, Hoop* hoop, bool swish) override;
    void OnTouchGround(Ball* ball) override;
    void OnAcceptRewardedVideo() override;
    void OnDeclineRewardedVideo() override;
    void GameOverOrContinue() override;

    void OnUpdate() override;
    virtual void UpdateTimer();
    void CreateHoop() override;
    void SetTimer(float t);

    bool HasBounce() const { return hasBounce_; }
    float TimerStart() const { return timerStart_; }
    float TimerSpeedMultiplier() const { return timerSpeedMultiplier_; }
    float Timer() const { return timer_; }

protected:
    Walls* ModeWalls() const override { return references.walls.get(); }
    bool TimeIsUp() const override { return timer_ <= 0; }
    bool UsesNormalTimer() const;
    // Refills the timer and speeds up its drain, under the endless mode's timer only.
    void RefillNormalTimer();
    bool hasBounce_ = false;
    float timerStart_ = 10;
    float timerSpeedMultiplier_ = 1;
    float timer_ = 10;
};

}  // namespace swishbolt
