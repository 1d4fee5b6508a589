/*
 * Turns physics contacts with the ball into moves or calls on the mode. Each handler first filters
 * by the ball's tag, then looks up through the parents for the Walls or GameMode it needs, and
 * does nothing when that is absent. The handlers keep no state of their own, so repeated contacts
 * are passed on as they come.
 */
#include "games/swishbolt/rules/wall_kinds.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/templates.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/game_mode.h"
#include "games/swishbolt/rules/inventory_manager.h"
#include "games/swishbolt/rules/walls.h"
#include "games/swishbolt/scene/ball_parameters.h"

namespace swishbolt {
namespace {

// The tag is tested on the touching object itself, but the Ball may sit on a parent, so a collider
// on a child needs the tag too.
Ball* BallOf(engine::Object& o) {
    if (!o.CompareTag(Ball::kTag)) return nullptr;
    return o.GetComponentInParent<Ball>(true);
}

}  // namespace

void WallSideTeleport::OnTriggerEnter2D(engine::Collider2D& other) {
    Ball* ball = BallOf(other.object());
    Walls* walls = object().GetComponentInParent<Walls>(true);
    if (!ball || !walls) return;
    // Only the direction counts, not its length. A zero vector is kept as zero because normalizing
    // it would divide by zero.
    glm::vec3 step = glm::length(direction) > 0 ? glm::normalize(direction) : glm::vec3(0.0f);
    ball->TeleportTo(ball->transform().Position() + step * walls->WallOffset());
}

void WallGround::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Ball* ball = BallOf(collision.OtherObject());
    if (!ball) return;
    if (GameMode* mode = object().GetComponentInParent<GameMode>(true)) mode->OnTouchGround(ball);
}

void WallGround::OnCollisionStay2D(const engine::Collision2D& collision) {
    // Contact is reported again for as long as it lasts, so OnTouchGround must cope with repeated
    // calls for the same ball.
    OnCollisionEnter2D(collision);
}

void WallDeadly::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.object().CompareTag(Ball::kTag)) return;
    GameMode* mode = object().GetComponentInParent<GameMode>(true);
    if (!mode) return;
    mode->GameOverOrContinue();
    if (!explosionTemplate) return;
    engine::Transform& at = other.object().transform();
    engine::Object* boom = engine::Instantiate(*explosionTemplate, at.Position(), at.Rotation());
    if (boom) {
        auto* renderer = boom->GetComponent<engine::SpriteRenderer>();
        InventoryManager* inventory = InventoryManager::Instance();
        BallParameters* skin = inventory ? inventory->CurrentBallParameters() : nullptr;
        // Without an inventory or a selected skin, the template's own picture stays.
        if (renderer && skin) renderer->SetSprite(skin->homeSprite);
        engine::TransformTweens::Scale(boom->transform(), 1.0f, kExplosionSeconds);
        // Only the alpha is changed, so the tint survives the fade. Both lambdas hold a raw
        // pointer to the renderer, hence the link that ties the tween to it.
        if (renderer)
            engine::Tweens::To<float>(
                [renderer] { return renderer->GetColor().a; },
                [renderer](const float& a) { renderer->SetColor(renderer->GetColor().WithAlpha(a)); }, 0.0f,
                kExplosionSeconds)
                .SetTarget(renderer)
                .SetLink(*renderer);
        engine::Destroy(boom, kExplosionLifetime);
    }
    other.SetEnabled(false);
}

}  // namespace swishbolt
