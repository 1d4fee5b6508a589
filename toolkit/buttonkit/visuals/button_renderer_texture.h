#pragma once
// Button looks as two pictures: the sprite of a sprite renderer, or the main texture of a
// renderer's own material. An empty target is taken from the renderer's own object (a sprite
// renderer) before the first frame.

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "toolkit/buttonkit/visuals/button_renderer.h"

namespace ButtonKit {

class ButtonRenderer_SpriteTexture : public ButtonRenderer {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::shared_ptr<engine::Sprite> spriteUp;
    std::shared_ptr<engine::Sprite> spriteDown;

    void SetUp() override;
    void SetDown() override;
    void OnStart() override { TakeOwnIfEmpty<engine::SpriteRenderer>(spriteRenderer); }
};

class ButtonRenderer_Texture : public ButtonRenderer {
public:
    static inline const std::string kMainTexture = "_MainTex";

    engine::Ref<engine::Renderer> spriteRenderer;
    std::shared_ptr<engine::Texture> spriteUp;
    std::shared_ptr<engine::Texture> spriteDown;

    void SetUp() override;
    void SetDown() override;
    void OnStart() override { TakeOwnIfEmpty<engine::SpriteRenderer>(spriteRenderer); }
};

}  // namespace ButtonKit
