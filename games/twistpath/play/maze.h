#pragma once
// One of the three circular mazes of a level. It builds its walls from the layout, spawns and chains its
// ball blob, turns toward the target the input sets and tilts in and out of view; every physics step it
// scores the balls that have fallen out and goes quiet once two balls or fewer are left.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/twistpath/layout/level_layout.h"

namespace engine {
class Object;
}

namespace twistpath {

class LevelMgr;
class Pool;
class ScoreIncrementDisplayMgr;
class TwistpathBall;

class Maze : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Pool> mazeParts;
        engine::Ref<Pool> ballsPool;
        engine::Ref<engine::Object> balls;  // container of the spawned balls
        engine::Ref<engine::Object> frontKeeper;
        engine::Ref<engine::Object> backKeeper;
        engine::Ref<LevelMgr> levelMgr;
        engine::Ref<ScoreIncrementDisplayMgr> scoreIncrementDisplayMgr;
    };
    void Wire(Wiring wiring) { wiring_ = std::move(wiring); }
    void WireScoring(LevelMgr* levelMgr, ScoreIncrementDisplayMgr* popups);
    // The layout's draws come from the maze's own seeded source unless another is given (it must
    // outlive the maze); none goes back to the maze's own.
    void UseDraws(DrawSource* draws) { draws_ = draws ? draws : &seededDraws_; }

    void Init(int level, int subLevel);
    void SetTargetXRotation(float value, bool isImmediate);
    // Input turns the target; the current angle follows at 500 degrees per second.
    void HandleDelta(float delta);
    void SetTargetRotation(float degrees) { targetRotation_ = degrees; }
    float TargetRotation() const { return targetRotation_; }
    float CurrentRotation() const { return currentRotation_; }
    float CurrentXRotation() const { return currentXRotation_; }

    bool IsActive() const { return isActive_; }
    float GetFirstBallTime() const { return firstBallTime_; }
    float GetPerfectMultiplier() const { return layout_.perfectMultiplier; }
    int BallsCount() const { return layout_.ballsCnt; }
    const std::vector<engine::Ref<TwistpathBall>>& BallsList() const { return ballsList_; }
    // Balls of its blob are still to come. A maze tilting up into view gets them once it stands upright:
    // its walls swinging up through a blob would sweep balls into pockets they never leave.
    bool IsSpawning() const { return isActive_ && spawned_ < layout_.ballsCnt; }
    const LevelLayout& Layout() const { return layout_; }

    void GenerateBalls();
    void CleanBalls();
    void TurnCollider(bool isEnabled);
    // A maze the camera has left is hidden until it is built again: tilted edge-on it would otherwise
    // stand in the top of the view.
    void SetWallsVisible(bool visible);
    std::string GetInfo() const { return LayoutInfo(layout_); }

    void OnCreate() override;
    void OnFixedUpdate() override;

private:
    void GenerateLevel(int level, int subLevel);
    // The next `count` balls of the blob, each chained to the one before it.
    void SpawnBalls(int count);
    void ScoreExits();
    bool IsUpright() const { return currentXRotation_ == 0; }

    // A large blob comes in batches, one a physics step after the first: a whole 500-ball blob in one
    // step would meet itself in tens of thousands of contacts at once.
    static constexpr int kFirstBatch = 100;
    static constexpr int kSpawnBatch = 50;

    Wiring wiring_;
    LevelLayout layout_;
    SeededDraws seededDraws_;
    DrawSource* draws_ = &seededDraws_;
    std::vector<engine::Ref<TwistpathBall>> ballsList_;
    std::vector<engine::Ref<TwistpathBall>> inside_;  // the exit scan's buffer
    float currentRotation_ = 0;
    float targetRotation_ = 0;
    float currentXRotation_ = 0;
    float targetXRotation_ = 0;
    float firstBallTime_ = -1;
    bool isActive_ = false;
    int spawned_ = 0;  // of the blob's balls so far
    std::vector<glm::vec2> blobPlaces_;
    engine::Ref<TwistpathBall> firstBall_;
    engine::Ref<TwistpathBall> lastBall_;
};

}  // namespace twistpath
