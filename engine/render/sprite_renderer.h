#pragma once
// Draws a sprite at its object's transform: colour tint, flips, draw mode, sorting and masks.

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Simple: the sprite at its own size, scaled by the transform. Sliced: the shape drawn at Size()
// with its corner radius and ring band kept (not stretched). Tiled draws as sliced for shapes, and
// repeats a texture over Size() (give the texture TextureWrap::Repeat).
enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool f) { flipY_ = f; }
    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode m) { drawMode_ = m; }
    // Used by Sliced and Tiled; starts as the sprite's size when the mode is chosen without one.
    glm::vec2 Size() const;
    void SetSize(glm::vec2 size) { size_ = size; }
    MaskInteraction GetMaskInteraction() const { return mask_; }
    void SetMaskInteraction(MaskInteraction m) { mask_ = m; }

    Bounds WorldBounds() const override;
    void Submit(RenderList& list) const override;
    std::string DefaultShader() const override { return "Sprite"; }

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false, flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    glm::vec2 size_{0.0f};
    MaskInteraction mask_ = MaskInteraction::None;
};

// Marks the area of its sprite (where the shape covers more than alpha cutoff) for sprite
// renderers that are drawn inside or outside masks. Draws nothing itself.
class SpriteMask : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    float AlphaCutoff() const { return alphaCutoff_; }
    void SetAlphaCutoff(float a) { alphaCutoff_ = a; }

    Bounds WorldBounds() const override;
    void Submit(RenderList& list) const override;
    std::string DefaultShader() const override { return "Sprite"; }

private:
    std::shared_ptr<Sprite> sprite_;
    float alphaCutoff_ = 0.2f;
};

}  // namespace engine
