#pragma once
// A wall: a thin vertical bar between two columns, as tall as the gap to the next block line.

#include "engine/core/ref.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/coilrun/field/spawn_item.h"

namespace coilrun {

class Bar : public SpawnItem {
public:
    // The wall's picture, drawn at the wall's size.
    engine::Ref<engine::SpriteRenderer> imageUIRect;
    engine::Ref<engine::BoxCollider2D> boxCollider;

    float Height() const { return height_; }
    float Width() const { return width_; }
    // A different value resizes the picture and the collider.
    void SetHeight(float height);
    void SetWidth(float width);
    float Extent() const override { return height_ / 2; }

private:
    void Resize();
    float height_ = 2.1f;
    float width_ = 0.16f;
};

}  // namespace coilrun
