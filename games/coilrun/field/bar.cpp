/*
 * Stores a wall's size and, when it changes, applies it to both picture and collider.
 */
#include "games/coilrun/field/bar.h"

#include <cmath>

#include "engine/core/object.h"

namespace coilrun {

void Bar::SetHeight(float height) {
    if (height == height_) return;
    height_ = height;
    Resize();
}

void Bar::SetWidth(float width) {
    if (width == width_) return;
    width_ = width;
    Resize();
}

void Bar::Resize() {
    if (engine::SpriteRenderer* image = imageUIRect.get()) {
        const glm::vec3 scale = image->transform().LossyScale();
        // The picture's size is divided by its world scale: width 0.16 at scale 0.5 is set as
        // 0.32. A mirrored scale counts as positive, and a zero scale as 1 to avoid dividing by
        // zero.
        const float sx = scale.x != 0 ? std::abs(scale.x) : 1;
        const float sy = scale.y != 0 ? std::abs(scale.y) : 1;
        image->SetSize({width_ / sx, height_ / sy});
    }
    if (engine::BoxCollider2D* box = boxCollider.get()) box->SetSize({width_, height_});
}

}  // namespace coilrun
