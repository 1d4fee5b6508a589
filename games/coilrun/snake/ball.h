#pragma once
// One ball of the snake, taken from the ball pool. The head is the only one that hits blocks and
// collects pick-ups (only its collider is on); a hit costs the head itself.

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics2d/circle_collider2d.h"
#include "toolkit/poolkit/pool_instance.h"

namespace coilrun {

class Ball_MovementController;
class BallSnake;
class Block;

class Ball : public PoolKit::PoolInstance {
public:
    engine::Event<> onFall;  // kept for scenes; never raised
    engine::Ref<Ball_MovementController> movementController;
    engine::Ref<engine::CircleCollider2D> sphereCollider;
    engine::Ref<BallSnake> ballSnake;

    float Radius() const;
    BallSnake* GetBallSnake() const { return ballSnake.get(); }
    // No hit delay runs and this ball is its snake's head.
    bool CanHit() const;
    // The head meets a block's underside: the hit sound, a point, a burst where it was, and the
    // snake goes on without it (back to the pool). A ball that is not the head does nothing.
    void Hit(Block& block);

    void OnDestroyedByPool() override;
};

// On a ball's collider object: the ball it belongs to.
class Ball_Collider : public engine::Component {
public:
    engine::Ref<Ball> ball;
};

}  // namespace coilrun
