#pragma once
// The snake's movement tuning and the climb speed, and the cadence of hits on blocks.
//
// Climb speed: verticalSpeed, plus one step of (verticalSpeedMax - verticalSpeed) /
// verticalSpeedAccelerationStepCount for every verticalSpeedAccelerationStepValue points (5 units/s
// below 50 points, 15 from 500 on). While a block is being hit the climb is at least as fast as the
// head needs to reach the block when the next hit is allowed.
//
// Hit cadence: a hit on a block starts a delay read from delayBetweenHitByHitCountCurve at the
// number of consecutive hits on that block (1 for the first, and again after another block), during
// which no hit lands. The block's hit animation plays at BlockHitAnimationSpeed so that it fits the
// delay: the curve's first key over the current delay (1 while there is no delay).

#include "engine/core/animation_curve.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"

namespace coilrun {

class Block;

class BallMovementManager : public engine::SingleInstance<BallMovementManager> {
public:
    int verticalSpeedAccelerationStepValue = 50;
    int verticalSpeedAccelerationStepCount = 10;
    float verticalSpeedMax = 15;
    float verticalSpeed = 5;
    float verticalSmoothTime = 0.15f;
    float horizontalCentimeterToWorldUnit = 5;
    bool limitHorizontalSpeed = true;
    float horizontalSpeedMax = 5;
    float horizontalSmoothTime = 0.15f;
    float horizontalAmplitudeMax = 5.275f;
    float verticalToHorizontalTreshold = 20;
    float verticalToHorizontalWeight = 1;
    bool maxSpeedRectification = true;
    bool normalStickControl = false;
    float normalStickHorizontalSpeed = 5;
    float normalStickHorizontalAmplitudeInCentimeter = 3;
    bool useSwipe = false;
    float swipeVelocityMax = 5;
    engine::AnimationCurve delayBetweenHitByHitCountCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float minBlockHitAnimationSpeed = 1;  // kept for scenes; nothing reads it

    // Units per second; see the opening comment. Logs a speed above 100 as an error.
    float VerticalSpeed();
    float VerticalSmoothTime() const { return verticalSmoothTime; }
    float HorizontalCentimeterToWorldUnit() const { return horizontalCentimeterToWorldUnit; }
    float HorizontalSpeedMax() const { return horizontalSpeedMax; }
    float HorizontalSmoothTime() const { return horizontalSmoothTime; }
    float HorizontalAmplitudeMax() const { return horizontalAmplitudeMax; }

    bool CanHit() const { return !isHitting_; }
    // None once the block has gone back to its pool.
    Block* CurrentHitBlock() const;
    void SetCurrentHitBlock(Block* block);
    void NotifyBallHitBlock(Block& block);
    float BlockHitAnimationSpeed() const;
    int CurrentBlockHitCount() const { return currentBlockHitCount_; }
    float CurrentDelayBetweenHits() const { return currentDelayBetweenHits_; }
    float RemainingTimeBeforeCanHitAgain() const { return remainingTimeBeforeCanHitAgain_; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnFixedUpdate() override;

private:
    // Set at the start so that the first physics step clears them.
    bool wasHittingLastFrame_ = true;
    bool isHitting_ = true;
    float currentDelayBetweenHits_ = 0;
    float currentBlockAnimationSpeed_ = 0;  // kept for scenes; nothing reads it
    float remainingTimeBeforeCanHitAgain_ = 0;
    engine::Ref<Block> currentHitBlock_;
    int currentHitBlockToken_ = 0;
    int currentBlockHitCount_ = 0;
    float currentMinSpeedForHit_ = 0;
};

}  // namespace coilrun
