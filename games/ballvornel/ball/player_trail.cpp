/*
 * Moves the trail with the ball and eases its time toward a target set by the ball's speed. Setup
 * must run first, as OnUpdate does nothing without a ball.
 */
#include "games/ballvornel/ball/player_trail.h"

#include "engine/core/object.h"
#include "engine/physics3d/body.h"
#include "engine/render/trail_renderer.h"
#include "engine/time/time.h"
#include "games/ballvornel/ball/ball_math.h"

namespace ballvornel {

void PlayerTrail::Setup(engine::Object* ball) {
    player_ = ball;
    playerBody_ = ball ? ball->GetComponent<engine::Body>() : nullptr;
    trail_ = object().GetComponent<engine::TrailRenderer>();
    if (ball) transform().SetPosition(ball->transform().Position() + m_Offset);
    if (engine::TrailRenderer* trail = trail_.get()) {
        // Cleared after the move, so the jump to the ball is not drawn.
        trail->Clear();
        trail->SetTime(0);
    }
}

void PlayerTrail::OnUpdate() {
    engine::Object* ball = player_.get();
    if (!ball) return;
    transform().SetPosition(ball->transform().Position() + m_Offset);
    engine::TrailRenderer* trail = trail_.get();
    engine::Body* body = playerBody_.get();
    if (!trail) return;
    float speed = body ? glm::length(body->Velocity()) : 0.0f;
    // At speed 10 the target is 5 / 10 = 0.5 s; at rest, or without a body, it is 1 s.
    trail->SetTime(BallMath::NextTrailTime(trail->Time(), speed, engine::Time::DeltaTime()));
}

}  // namespace ballvornel
