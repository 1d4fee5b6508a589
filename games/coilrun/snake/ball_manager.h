#pragma once
// Which ball is the head now, for those who follow it (the camera, the climb speed). None once that
// ball has gone back to its pool.

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"

namespace coilrun {

class Ball;

class BallManager : public engine::SingleInstance<BallManager> {
public:
    Ball* MainBall() const;
    void SetMainBall(Ball* ball);

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<Ball> mainBall_;
    int returnToken_ = 0;
};

}  // namespace coilrun
