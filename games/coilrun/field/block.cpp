/*
 * Counts a block down as balls strike it. Block_Collider filters the contacts and passes a valid
 * one to the movement manager, the ball and the block, in that order. The block then either shows
 * its lower number or is killed, which leaves a burst and returns it to its pool.
 */
#include "games/coilrun/field/block.h"

#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/physics2d/collider2d.h"
#include "games/coilrun/effects/effects.h"
#include "games/coilrun/field/block_color_manager.h"
#include "games/coilrun/field/factories.h"
#include "games/coilrun/snake/ball.h"
#include "games/coilrun/steering/ball_movement_manager.h"

namespace coilrun {

void Block::SetValue(int value) {
    if (value == value_) return;
    value_ = value;
    Show();
}

void Block::Show() {
    if (engine::TextMesh* text = valueTextComponent.get()) text->SetText(std::to_string(value_));
    if (engine::SpriteRenderer* image = colorImage.get())
        if (const BlockColorManager* colours = BlockColorManager::Instance()) image->SetColor(colours->GetBlockColor(value_));
}

void Block::Hit() {
    value_ -= 1;
    // A block at 1 drops to 0 and is killed at once, so 0 is never shown by a hit.
    if (value_ <= 0) {
        Kill();
        return;
    }
    if (engine::Animator* a = animator.get()) {
        a->SetEnabled(true);
        // Starting at time 0 restarts the animation when hits come faster than it can finish.
        a->Play("Hit", 0, 0);
        const BallMovementManager* movement = BallMovementManager::Instance();
        a->SetFloat("speed", movement ? movement->BlockHitAnimationSpeed() : 1);
    }
    Show();
}

void Block::Kill() {
    // The position is read before the block goes back to its pool, so the burst appears where it
    // stood.
    const glm::vec3 at = transform().Position();
    if (BlockFxFactory* effects = BlockFxFactory::Instance())
        if (BlockFx* fx = effects->CreateBlockFx()) fx->transform().SetPosition(at);
    DestroyPoolInstance();
}

float Block::Extent() const {
    // Half the collider's height in world units: size 2 at scale 0.5 reaches 0.5 above the origin.
    const engine::BoxCollider2D* box = boxCollider.get();
    return box ? box->Size().y * std::abs(transform().LossyScale().y) / 2 : 0;
}

void Block_Collider::HitFrom(const engine::Collision2D& collision) {
    Block* target = block.get();
    // A block killed earlier in the same step can still receive contacts, hence the pool check.
    if (!target || target->PoolInstanceIsDestroyed() || collision.contacts.empty() || !collision.other) return;
    const glm::vec2 normal = collision.contacts.front().normal;
    // Only a normal that points more up than sideways counts: (0.6, 0.8) passes, (0.8, 0.6) does
    // not, and an exact diagonal is refused.
    if (normal.y <= 0 || std::abs(normal.y) <= std::abs(normal.x)) return;
    const Ball_Collider* ballCollider = collision.other->object().GetComponent<Ball_Collider>();
    Ball* ball = ballCollider ? ballCollider->ball.get() : nullptr;
    if (!ball || !ball->CanHit()) return;
    // The block's own hit comes last because it may return the block to its pool; the two calls
    // before it still get the block with its number not yet lowered.
    if (BallMovementManager* movement = BallMovementManager::Instance()) movement->NotifyBallHitBlock(*target);
    ball->Hit(*target);
    target->Hit();
}

}  // namespace coilrun
