/*
 * Gives a ball its size, its right to hit and the sequence of a hit. Hit scores and shows the
 * loss, lets BallSnake pass the head on, and only then returns this ball to its pool, where its
 * links are cut for the next use.
 */
#include "games/coilrun/snake/ball.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "games/coilrun/effects/effects.h"
#include "games/coilrun/field/factories.h"
#include "games/coilrun/framework/simple_game/score_manager.h"
#include "games/coilrun/snake/ball_snake.h"
#include "games/coilrun/steering/ball_movement_controller.h"
#include "games/coilrun/steering/ball_movement_manager.h"
#include "games/coilrun/view/sound_snake.h"

namespace coilrun {

float Ball::Radius() const {
    const engine::CircleCollider2D* collider = sphereCollider.get();
    if (!collider) return 0;
    // The larger axis counts, with its sign dropped: a radius of 0.32 at a scale of (0.5, -1)
    // gives 0.32.
    const glm::vec3 scale = transform().LossyScale();
    return collider->Radius() * std::max(std::abs(scale.x), std::abs(scale.y));
}

bool Ball::CanHit() const {
    const BallMovementManager* movement = BallMovementManager::Instance();
    const BallSnake* snake = ballSnake.get();
    return movement && movement->CanHit() && snake && snake->MainBall() == this;
}

void Ball::Hit(Block& block) {
    BallSnake* snake = ballSnake.get();
    if (!snake || !snake->CanHit(*this)) return;
    if (SoundSnake* sound = SoundSnake::Instance()) sound->PlaySoundFXLoop(SoundSnake::kHitSound);
    if (auto* scores = GameFramework::SimpleGame::ScoreManager::Instance()) scores->AddScore(1);
    // Read before snake->Hit, which can move this ball.
    const glm::vec3 at = transform().Position();
    if (BallFxFactory* effects = BallFxFactory::Instance())
        if (BallFx* fx = effects->CreateBallFx()) fx->transform().SetPosition(at);
    if (snake->Hit(*this, block)) DestroyPoolInstance();
}

// Without a snake a pooled ball fails CanHit, and Hit returns at once.
void Ball::OnDestroyedByPool() {
    if (Ball_MovementController* controller = movementController.get()) controller->Release();
    ballSnake.reset();
}

}  // namespace coilrun
