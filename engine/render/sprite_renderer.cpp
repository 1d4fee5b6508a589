/*
 * Turns a sprite renderer or mask into one SpriteDraw per Submit and computes its world box. The
 * draw borrows raw pointers to the sprite and, for renderers, the material and overrides, so these
 * must stay alive until the list has been used.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/object.h"

namespace engine {
namespace {

Bounds SpriteBounds(const Sprite* sprite, glm::vec2 size, const glm::mat4& world) {
    if (!sprite) return {glm::vec3(world[3]), glm::vec3(0.0f)};
    // A 2x1 sprite drawn at 4x1 gives (2, 1), which also moves the box's centre when the pivot is
    // off centre.
    glm::vec2 scale = size / sprite->Size();
    Rect local = sprite->LocalBounds();
    Bounds b{glm::vec3(local.Center() * scale, 0.0f), glm::vec3(local.Size() * scale, 0.0f)};
    return b.Transformed(world);
}

}  // namespace

glm::vec2 SpriteRenderer::Size() const {
    if (size_.x > 0 || size_.y > 0) return size_;
    return sprite_ ? sprite_->Size() : glm::vec2(0.0f);
}

Bounds SpriteRenderer::WorldBounds() const {
    // Simple mode ignores a size given to SetSize, as Submit does by leaving d.size alone.
    glm::vec2 size = drawMode_ == SpriteDrawMode::Simple && sprite_ ? sprite_->Size() : Size();
    return SpriteBounds(sprite_.get(), size, transform().LocalToWorldMatrix());
}

void SpriteRenderer::Submit(RenderList& list) const {
    if (!sprite_) return;
    SpriteDraw d;
    d.sprite = sprite_.get();
    d.world = transform().LocalToWorldMatrix();
    d.color = color_;
    d.flipX = flipX_;
    d.flipY = flipY_;
    if (drawMode_ != SpriteDrawMode::Simple) d.size = Size();
    d.tiled = drawMode_ == SpriteDrawMode::Tiled;
    d.mask = mask_;
    d.sort = Place();
    d.material = MaterialAt(0);
    d.overrides = OverridesOrNull();
    list.Add(d);
}

Bounds SpriteMask::WorldBounds() const {
    return SpriteBounds(sprite_.get(), sprite_ ? sprite_->Size() : glm::vec2(0.0f),
                        transform().LocalToWorldMatrix());
}

void SpriteMask::Submit(RenderList& list) const {
    if (!sprite_) return;
    SpriteDraw d;
    d.sprite = sprite_.get();
    d.world = transform().LocalToWorldMatrix();
    // The cutoff travels in the alpha channel of the draw's colour.
    d.color = Color(1, 1, 1, alphaCutoff_);
    d.writesMask = true;
    d.sort = Place();
    list.Add(d);
}

}  // namespace engine
