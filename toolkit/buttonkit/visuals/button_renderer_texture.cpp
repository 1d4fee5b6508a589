/*
 * Shows a look by swapping a sprite on the sprite renderer, or a texture on the renderer's
 * material. While there is no target, both calls change nothing.
 */
#include "toolkit/buttonkit/visuals/button_renderer_texture.h"

namespace ButtonKit {

void ButtonRenderer_SpriteTexture::SetUp() {
    if (spriteRenderer) spriteRenderer->SetSprite(spriteUp);
}

void ButtonRenderer_SpriteTexture::SetDown() {
    if (spriteRenderer) spriteRenderer->SetSprite(spriteDown);
}

void ButtonRenderer_Texture::SetUp() {
    if (spriteRenderer) spriteRenderer->GetMaterial()->SetTexture(kMainTexture, spriteUp);
}

void ButtonRenderer_Texture::SetDown() {
    if (spriteRenderer) spriteRenderer->GetMaterial()->SetTexture(kMainTexture, spriteDown);
}

}  // namespace ButtonKit
