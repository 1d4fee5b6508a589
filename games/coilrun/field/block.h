#pragma once
// A numbered block. Each hit from below takes one off its number (and one ball off the snake); at 0
// it is killed: a burst where it stood, and back to its pool. A hit that leaves it standing plays
// its "Hit" animation at the speed that fits the hit cadence. Its colour follows its number.

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/coilrun/field/spawn_item.h"

namespace coilrun {

class Block : public SpawnItem {
public:
    engine::Ref<engine::TextMesh> valueTextComponent;
    engine::Ref<engine::SpriteRenderer> colorImage;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Ref<engine::Animator> animator;

    int Value() const { return value_; }
    // A different value shows its number and colour.
    void SetValue(int value);
    void Hit();
    void Kill();
    float Extent() const override;

private:
    void Show();
    int value_ = 0;
};

// On a block: the head touching its underside hits it, once per physics step of the contact while
// the hit cadence allows (never through a side or from above).
class Block_Collider : public engine::Component {
public:
    engine::Ref<Block> block;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override { HitFrom(collision); }
    void OnCollisionStay2D(const engine::Collision2D& collision) override { HitFrom(collision); }

private:
    void HitFrom(const engine::Collision2D& collision);
};

}  // namespace coilrun
