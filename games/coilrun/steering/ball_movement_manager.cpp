/*
 * Computes the climb speed from the score and times the hits on blocks. NotifyBallHitBlock opens a
 * delay that closes CanHit, and OnFixedUpdate counts it down and opens it again. VerticalSpeed
 * uses the same delay and the remembered block to raise the climb while hits are going on.
 */
#include "games/coilrun/steering/ball_movement_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/time/time.h"
#include "games/coilrun/field/block.h"
#include "games/coilrun/framework/simple_game/score_manager.h"
#include "games/coilrun/snake/ball.h"
#include "games/coilrun/snake/ball_manager.h"

namespace coilrun {

// Steps come from integer division, so speed rises in jumps: 120 points make 2 steps of 10, a
// share of 0.2 and a speed of 7 by default. A step value of 0 or less gives no steps; a step count
// of 0 or less gives full speed.
float BallMovementManager::VerticalSpeed() {
    const auto* scores = GameFramework::SimpleGame::ScoreManager::Instance();
    const int score = scores ? scores->Score() : 0;
    const int steps = verticalSpeedAccelerationStepValue > 0 ? score / verticalSpeedAccelerationStepValue : 0;
    const float share =
        verticalSpeedAccelerationStepCount > 0
            ? std::clamp(static_cast<float>(steps) / static_cast<float>(verticalSpeedAccelerationStepCount), 0.0f, 1.0f)
            : 1.0f;
    const float base = verticalSpeed + (verticalSpeedMax - verticalSpeed) * share;
    float speed = base;
    const BallManager* balls = BallManager::Instance();
    const Ball* head = balls ? balls->MainBall() : nullptr;
    const Block* block = CurrentHitBlock();
    // The gap runs from the head's top edge to the block's position. A gap of 1.2 with a delay of
    // 0.1 needs 12, which beats a base of 5. Once the gap closes, the last need is kept.
    if (wasHittingLastFrame_ && currentDelayBetweenHits_ > 0 && head && block) {
        const float gap = block->transform().Position().y - (head->transform().Position().y + head->Radius());
        float need = currentMinSpeedForHit_;
        if (gap > 0) {
            need = gap / currentDelayBetweenHits_;
            currentMinSpeedForHit_ = need;
        }
        speed = std::max(need, base);
    }
    if (speed > 100) engine::Log::Error("speed : " + std::to_string(speed));
    return speed;
}

// A pooled block can still be a live object, so the reference alone does not tell; the pool flag
// has to be checked too.
Block* BallMovementManager::CurrentHitBlock() const {
    Block* block = currentHitBlock_.get();
    return block && !block->PoolInstanceIsDestroyed() ? block : nullptr;
}

void BallMovementManager::SetCurrentHitBlock(Block* block) {
    // The old listener goes first, since the token is about to be overwritten and could no longer
    // remove it.
    if (Block* old = currentHitBlock_.get()) old->onDestroyPoolInstance.RemoveListener(currentHitBlockToken_);
    currentHitBlock_ = block;
    if (block)
        currentHitBlockToken_ = block->onDestroyPoolInstance.AddListener(*this, [this] { SetCurrentHitBlock(nullptr); });
}

void BallMovementManager::NotifyBallHitBlock(Block& block) {
    isHitting_ = true;
    int count = 1;
    // The comparison must come before the block is replaced; a different block restarts the count
    // at 1.
    if (CurrentHitBlock() != &block)
        SetCurrentHitBlock(&block);
    else
        count = currentBlockHitCount_ + 1;
    currentBlockHitCount_ = count;
    currentDelayBetweenHits_ = delayBetweenHitByHitCountCurve.Evaluate(static_cast<float>(count));
    remainingTimeBeforeCanHitAgain_ = currentDelayBetweenHits_;
}

float BallMovementManager::BlockHitAnimationSpeed() const {
    if (currentDelayBetweenHits_ <= 0) return 1;
    const auto& keys = delayBetweenHitByHitCountCurve.Keys();
    const float first = keys.empty() ? 0 : keys.front().value;
    return first / currentDelayBetweenHits_;
}

void BallMovementManager::OnCreate() {
    ClaimInstance(engine::kFirstWinsWarned);
}

void BallMovementManager::OnDestroy() {
    ReleaseInstance();
}

void BallMovementManager::OnFixedUpdate() {
    if (!isHitting_) {
        wasHittingLastFrame_ = false;
        return;
    }
    // Set even in the step where the delay runs out, so the raised climb lasts until the next step
    // clears it. A delay of 0 likewise blocks hits until a physics step has run.
    wasHittingLastFrame_ = true;
    remainingTimeBeforeCanHitAgain_ -= engine::Time::DeltaTime();
    if (remainingTimeBeforeCanHitAgain_ <= 0) {
        isHitting_ = false;
        remainingTimeBeforeCanHitAgain_ = 0;
    }
}

}  // namespace coilrun
