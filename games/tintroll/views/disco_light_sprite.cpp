/*
 * Gives the sprite its start colour at once, then lets a single tween write each interpolated
 * colour to it over fadeTime.
 */
#include "games/tintroll/views/disco_light_sprite.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace tintroll {

void DiscoLightSprite::OnStart() {
    engine::SpriteRenderer* sprite = spriteRenderer.get();
    if (!sprite) return;
    sprite->SetColor(startColor);
    // The callback keeps a Ref instead of the raw pointer, so a sprite that goes away during the
    // fade is skipped.
    engine::Ref<engine::SpriteRenderer> target = sprite;
    engine::Tweens::Value(startColor, targetColor, fadeTime,
                          [target](const engine::Color& c) {
                              if (engine::SpriteRenderer* s = target.get()) s->SetColor(c);
                          })
        .SetEase(easeType)
        .SetLink(*this);
}

}  // namespace tintroll
