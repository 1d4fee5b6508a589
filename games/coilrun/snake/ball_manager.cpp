/*
 * Holds the current head and clears it when that ball goes back to its pool.
 */
#include "games/coilrun/snake/ball_manager.h"

#include "games/coilrun/snake/ball.h"

namespace coilrun {

Ball* BallManager::MainBall() const {
    Ball* ball = mainBall_.get();
    return ball && !ball->PoolInstanceIsDestroyed() ? ball : nullptr;
}

void BallManager::SetMainBall(Ball* ball) {
    // Setting the same ball again must not add a second listener. Otherwise the old ball's
    // listener goes before its token is overwritten.
    if (mainBall_.get() == ball) return;
    if (Ball* old = mainBall_.get()) old->onDestroyPoolInstance.RemoveListener(returnToken_);
    mainBall_ = ball;
    if (ball) returnToken_ = ball->onDestroyPoolInstance.AddListener(*this, [this] { SetMainBall(nullptr); });
}

void BallManager::OnCreate() {
    ClaimInstance(engine::kFirstWinsWarned);
}

void BallManager::OnDestroy() {
    ReleaseInstance();
}

}  // namespace coilrun
