#pragma once
// A challenge played by the ordinary rules: a tap pushes the ball, a hoop slides in on the side it
// must reach, every basket flips the side, and a swish raises a multiplier (1, 2, 4, 8 points). The
// timer comes from the challenge (the endless mode's refilled timer, a single countdown, or none), the
// timer stands still until the first tap, every basket is credited to the challenge, and a run has
// one continue.

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "games/swishbolt/modes/challenge_mode_base.h"

namespace engine {
class Object;
}

namespace swishbolt {

class NormalLikeGameMode : public ChallengeModeBase {
public:
    static constexpr float kNormalTimer = 10;
    static constexpr float kNoTimer = 2147483648.0f;  // 2^31 s: never runs out
    static constexpr float kTimerSpeedIncrease = 0.1f;
    static constexpr float kMaxTimerSpeed = 6.5f;
    static constexpr int kMaxMultiplier = 3;
    static constexpr float kHoopMaxY = 5;

    struct EditorReferences {
        engine::Ref<engine::Object> ballStartPosition;
        glm::vec2 firstImpulseForce{0.0f};
        glm::vec2 impulseForce{0.0f};
        engine::Ref<Walls> walls;
    };
    EditorReferences references;

    void InitMode() override;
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

    int Multiplier() const { return multiplier_; }
    int PerfectChain() const { return perfectChain_; }
    bool HasBounce() const { return hasBounce_; }
    float TimerStart() const { return timerStart_; }
    float TimerSpeedMultiplier() const { return timerSpeedMultiplier_; }
    float Timer() const { return timer_; }

protected:
    Walls* ModeWalls() const override { return references.walls.get(); }
    bool UsesNormalTimer() const;
    // Refills the timer and speeds up its drain, under the endless mode's timer only.
    void RefillNormalTimer();
    // Common head of every basket: a burning ball burns the hoop, the side flips, the next hoop comes
    // 0.3 s later and the scored one leaves.
    void StartBasket(Ball* ball, Hoop* hoop);
    void ShowPointsLater(int value);
    // A basket by the multiplier rules, up to the shown score; returns its points.
    int ScoreWithMultiplier(Ball* ball, Hoop* hoop, bool swish);

    int multiplier_ = 0;
    int perfectChain_ = 0;
    bool hasBounce_ = false;
    float timerStart_ = 10;
    float timerSpeedMultiplier_ = 1;
    float timer_ = 10;
};

}  // namespace swishbolt
