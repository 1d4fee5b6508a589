#pragma once
// The endless mode. Each tap throws the ball towards the side where a hoop has slid in; every basket
// sends that hoop away, flips the side, and 0.3 s later a new hoop slides in on the other side. A 10 s
// timer starts draining at the first basket, is refilled by every basket and drains 0.1 faster after
// each (capped at 6.5). A swish raises a multiplier that doubles the points, up to 8 a basket, and the
// third swish in a row sets the ball on fire. Out of time, taps no longer throw: a ball that still
// scores refills the timer, one that reaches the floor brings the one continue of the run, paid by a
// rewarded video. The run ends storing the best score and the skin's game count.

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "games/swishbolt/rules/game_mode.h"

namespace engine {
class Object;
}

namespace swishbolt {

class Walls;

class NormalGameMode : public GameMode {
public:
    static constexpr int DIRECTION_LEFT = -1;
    static constexpr int DIRECTION_RIGHT = 1;
    static constexpr float timerSpeedIncrease = 0.1f;
    static constexpr float kMaxTimerSpeed = 6.5f;
    static constexpr int kMaxMultiplier = 3;
    static constexpr float kThrowDelay = 0.2f;
    static constexpr float kNextHoopDelay = 0.3f;
    static constexpr float kQuitDelay = 0.5f;
    static constexpr float kHoopInX = 4.5f;
    static constexpr float kHoopStartX = 8.5f;
    static constexpr float kHoopOutX = 11.0f;
    static constexpr float kHoopMaxY = 5.0f;
    static constexpr glm::vec3 kScorePlusPosition{0.0f, 4.6f, 0.0f};

    struct EditorReferences {
        engine::Ref<engine::Object> ballStartPosition;
        glm::vec2 firstImpulseForce{0.0f};
        glm::vec2 impulseForce{0.0f};
        engine::Ref<Walls> walls;
    };
    EditorReferences references;
    float timerStart = 10;

    void InitMode() override;
    void GameStart() override;
    void GameOver() override;
    void GameExit() override;
    void DestroyMode() override;
    void OnScoring(Ball* ball, Hoop* hoop, bool swish) override;
    void OnTouchGround(Ball* ball) override;
    void OnAcceptRewardedVideo() override;
    void OnDeclineRewardedVideo() override;

    virtual void UpdateTimer();
    virtual void SetScore(int s);
    virtual void SetTimer(float t);
    virtual void CreateHoop();
    virtual void RemoveHoop(Hoop* hoop, bool delay);
    virtual void ChangeDirection();
    void SetDirection(int d);

    int Direction() const { return direction_; }
    Ball* CurrentBall() const { return currentBall_.get(); }
    Hoop* CurrentHoop() const { return currentHoop_.get(); }
    int Score() const { return score_; }
    int Multiplier() const { return multiplier_; }
    int PerfectChain() const { return perfectChain_; }
    int ScoreRequiredForTimer() const { return scoreRequiredForTimer_; }
    float TimerSpeedMultiplier() const { return timerSpeedMultiplier_; }
    float Timer() const { return timer_; }
    bool HasGameStarted() const { return hasGameStarted_; }
    bool IsGameOver() const { return isGameOver_; }
    bool IsOvertime() const { return isOvertime_; }
    bool IsAskingRewardedVideo() const { return isAskingRewardedVideo_; }
    int BestScore() const { return bestScore_; }
    int TotalHoop() const { return totalHoop_; }
    int TotalSwish() const { return totalSwish_; }
    int MaxSwishCombo() const { return maxSwishCombo_; }

    void OnUpdate() override;

private:
    // The ball of a new try: current skin, start point, current direction, the net collider on it.
    void MakeBall();
    void DestroyBall();
    void DetachNetCollider();
    void ScheduleThrow();

    int direction_ = DIRECTION_LEFT;
    engine::Ref<Ball> currentBall_;
    engine::Ref<Hoop> currentHoop_;
    int score_ = 0;
    int multiplier_ = 0;
    int perfectChain_ = 0;
    float lastPointTime_ = -1;
    int scoreRequiredForTimer_ = 0;
    float timerSpeedMultiplier_ = 1;
    float timer_ = 10;
    bool hasGameStarted_ = false;
    bool isGameOver_ = false;
    bool isOvertime_ = false;
    bool isAskingRewardedVideo_ = false;
    int bestScore_ = 0;
    engine::Tween nextHoopTween_;
    bool hoopRequestPending_ = false;
    int maxSwishCombo_ = 0;
    int swishCombo_ = 0;
    int totalSwish_ = 0;
    int totalHoop_ = 0;
    float startTime_ = 0;
};

}  // namespace swishbolt
