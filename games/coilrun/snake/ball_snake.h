#pragma once
// The snake: a list of pooled balls, head first. The head is the only physics body; its path is
// sampled into a trail (newest first, points[0] always the head), and every other ball is laid
// along the trail spacing apart, so the body follows the head's path exactly. A hit on a block costs
// the head: the next ball takes over and the body is laid again from where the old head was. Losing
// the last ball ends the play, keeping where it happened and which block did it, so that a continue
// can relaunch the snake there without that block.
//
// Launched with startBallCount balls at each load and each continue; the body is not laid while the
// game is over.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "games/coilrun/framework/game/game_behaviour.h"

namespace coilrun {

class Ball;
class Block;

class BallSnake : public engine::SingleInstance<BallSnake, GameFramework::GameBehaviour> {
public:
    int startBallCount = 5;
    float trailResolution = 0.1f;  // a new trail point once the head is this far from the last one
    float spacing = 0.75f;         // arc length between balls along the trail

    int BallCount() const { return static_cast<int>(balls_.size()); }
    Ball* MainBall() const { return mainBall_.get(); }
    const std::vector<glm::vec3>& Points() const { return points_; }
    const std::vector<engine::Ref<Ball>>& Balls() const { return balls_; }
    Block* DeathBlock() const { return deathBlock_.get(); }
    glm::vec3 DeathPosition() const { return deathPosition_; }

    void CreateBalls(int ballCount);
    void CreateBalls() { CreateBalls(startBallCount); }
    void Give(int ballCount) { CreateBalls(ballCount); }
    // Any balls still listed go back to the pool; then startBallCount new ones, the head at p.
    void LaunchSnake(const glm::vec3& p);
    void SetMainBall();
    // The ball is the head.
    bool CanHit(const Ball& ball) const;
    // The head is lost on the block; false (and nothing changes) for any other ball.
    bool Hit(Ball& ball, Block& block);
    void UpdateSnake();
    void OnContinue();

    void OnLateUpdate() override;

protected:
    void OnLoadGame() override;
    void OnSetUp() override;
    void OnTearDown() override;

private:
    glm::vec3 HeadPosition() const;

    engine::Ref<Block> deathBlock_;
    glm::vec3 deathPosition_{0.0f};
    std::vector<glm::vec3> points_;
    engine::Ref<Ball> mainBall_;
    std::vector<engine::Ref<Ball>> balls_;
    int continueToken_ = 0;
};

}  // namespace coilrun
