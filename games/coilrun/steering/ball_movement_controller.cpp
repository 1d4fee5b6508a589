/*
 * Turns touch input into the velocity of one ball's physics body. Enabling finds or adds the body,
 * and Release destroys it; in between, each physics step either steers (active_ set) or releases
 * (active_ clear), so clearing the flag is enough to retire a ball. Steering reads the stick or
 * swipe and the tuning singleton, then writes a velocity and leaves the moving to physics. The
 * drag origin is static: it carries over when another ball becomes the head during a touch.
 */
#include "games/coilrun/steering/ball_movement_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/time/time.h"
#include "games/coilrun/framework/game/game.h"
#include "games/coilrun/snake/ball.h"
#include "games/coilrun/steering/ball_movement_manager.h"
#include "games/coilrun/steering/game_stick.h"
#include "games/coilrun/steering/game_swipe.h"

namespace coilrun {

// The flag is set before the component is enabled; a physics step that found it enabled but
// inactive would release the body again.
void Ball_MovementController::SetActive(bool active) {
    active_ = active;
    if (active) SetEnabled(true);
}

glm::vec3 Ball_MovementController::Position_Visual() const {
    return transform().Position();
}

glm::vec3 Ball_MovementController::Position_Physical() const {
    if (const engine::Body2D* body = rigidbodyComponent_.get()) return {body->Position(), 0};
    return transform().Position();
}

// Both are written so that the visual and physical positions agree at once, without waiting for a
// physics step to carry the body's place to the object.
void Ball_MovementController::SetPosition_Physical(const glm::vec3& position) {
    if (engine::Body2D* body = rigidbodyComponent_.get()) body->SetPosition({position.x, position.y});
    transform().SetPosition(position);
}

// A body already on the object is reused, so enabling again does not add a second one. Gravity and
// rotation are off because UpdateMovement alone decides the velocity.
void Ball_MovementController::OnEnable() {
    engine::Body2D* body = object().GetComponent<engine::Body2D>();
    if (!body) body = object().AddComponent<engine::Body2D>();
    rigidbodyComponent_ = body;
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    body->SetInterpolation(engine::Interpolation2D::Interpolate);
    body->SetContinuousCollision(true);
    if (Ball* b = ball.get())
        if (engine::CircleCollider2D* collider = b->sphereCollider.get()) collider->SetEnabled(true);
    downToken_ = GameStick::onDown.AddListener(*this, [this] { OnDown(); });
    lastCommand_NextHorizontal_ = transform().Position().x;
    Stop();
}

void Ball_MovementController::OnDisable() {
    GameStick::onDown.RemoveListener(downToken_);
}

void Ball_MovementController::Stop() {
    currentVerticalSmoothVelocity_ = 0;
    currentVerticalVelocity_ = 0;
    if (engine::Body2D* body = rigidbodyComponent_.get()) body->SetVelocity({0, 0});
}

void Ball_MovementController::Release() {
    active_ = false;
    // Destroyed at once, so the ball has already stopped being a body when this returns; the
    // reference is then cleared so that later calls take their no-body paths.
    if (engine::Body2D* body = rigidbodyComponent_.get()) engine::DestroyImmediate(body);
    rigidbodyComponent_.reset();
    if (Ball* b = ball.get())
        if (engine::CircleCollider2D* collider = b->sphereCollider.get()) collider->SetEnabled(false);
    SetEnabled(false);
}

void Ball_MovementController::OnFixedUpdate() {
    if (active_)
        UpdateMovement();
    else
        Release();
}

void Ball_MovementController::OnDown() {
    engine::Body2D* body = rigidbodyComponent_.get();
    if (!body) return;
    dragStartHorizontalPosition = body->Position().x;
    lastCommand_NextHorizontal_ = transform().Position().x;
    Stop();
}

void Ball_MovementController::UpdateMovement() {
    const GameFramework::Game* game = GameFramework::Game::Instance();
    engine::Body2D* body = rigidbodyComponent_.get();
    BallMovementManager* tuning = BallMovementManager::Instance();
    if (!game || !game->IsGameStarted() || !body || !tuning) return;
    const float dt = engine::Time::DeltaTime();
    if (dt <= 0) return;

    if (tuning->useSwipe) {
        // Swipe flight bypasses the smoothing and the amplitude limit; without a GameSwipe the
        // head flies straight up.
        const GameSwipe* swipe = GameSwipe::Instance();
        const glm::vec3 direction = swipe ? swipe->CurrentDirection() : glm::vec3(0, 1, 0);
        body->SetVelocity(glm::vec2(direction) * tuning->swipeVelocityMax);
        return;
    }

    // Stays 0 while no touch is held, so lifting the finger ends the sideways motion at the next
    // step.
    float h = 0;
    GameStick* stick = GameStick::Instance();
    if (stick && stick->Pressed()) {
        const float x = body->Position().x;
        // Shifts the origin by however far the body ended from the last commanded x. If 1.0 was
        // commanded and a wall held the head at 0.8, the origin moves by -0.2, so the target does
        // not run ahead of a blocked head.
        if (tuning->maxSpeedRectification) dragStartHorizontalPosition += x - lastCommand_NextHorizontal_;
        float target = dragStartHorizontalPosition + stick->Horizontal() * tuning->horizontalCentimeterToWorldUnit;
        if (tuning->normalStickControl)
            target = x + std::clamp(stick->Horizontal() / tuning->normalStickHorizontalAmplitudeInCentimeter, -1.0f, 1.0f) *
                             tuning->normalStickHorizontalSpeed * dt;
        // The excess is taken from the origin as well as the target. With a limit of 5.275 and a
        // target of 6, d is -0.725 and the target becomes 5.275; at -6, d is +0.725. A finger that
        // overshot the edge therefore steers back as soon as it reverses.
        if (std::abs(target) > tuning->horizontalAmplitudeMax) {
            const float d = (tuning->horizontalAmplitudeMax - std::abs(target)) * (target < 0 ? -1.0f : 1.0f);
            dragStartHorizontalPosition += d;
            target += d;
        }
        const float next =
            engine::SmoothDamp(x, target, currentHorizontalSmoothVelocity_, tuning->horizontalSmoothTime, dt);
        lastCommand_NextHorizontal_ = next;
        // The velocity that would carry the body from x to next in exactly this step, before the
        // speed limit.
        h = (next - x) / dt;
        if (tuning->limitHorizontalSpeed) h = std::clamp(h, -tuning->horizontalSpeedMax, tuning->horizontalSpeedMax);
    }

    // With the default tuning, h = 5 gives 5 / 20 = 0.25, so a climb of 5 drops to 3.75. The clamp
    // keeps the share at 1 for faster sideways motion.
    const float slowing =
        tuning->verticalToHorizontalWeight * std::clamp(std::abs(h / tuning->verticalToHorizontalTreshold), 0.0f, 1.0f);
    const float climb = tuning->VerticalSpeed() * (1 - slowing);
    const float v = engine::SmoothDamp(body->Velocity().y, climb, currentVerticalSmoothVelocity_, tuning->verticalSmoothTime, dt);
    currentVerticalVelocity_ = v;
    body->SetVelocity({h, v});
}

}  // namespace coilrun
