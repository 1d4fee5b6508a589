/*
 * Fades a sprite out after the return to the menu and restores it for a new game. The events
 * switch the fading flag, and OnUpdate lowers the alpha until it has passed 0.
 */
#include "games/skyhoop/view/fading_sprite.h"

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace skyhoop {

void FadingSprite::OnCreate() {
    Neuron::OnCreate();
    spriteRenderer = object().GetComponent<engine::SpriteRenderer>();
    fading = false;
}

void FadingSprite::OnNewGame(Challenge* /*challenge*/) {
    if (!spriteRenderer) return;
    // Stopping the fade matters when a game starts before it has ended; otherwise OnUpdate would
    // go on dimming the restored sprite.
    fading = false;
    spriteRenderer->SetColor(spriteRenderer->GetColor().WithAlpha(1));
}

void FadingSprite::OnBackToMenu() {
    fading = true;
}

void FadingSprite::OnUpdate() {
    if (!fading || !spriteRenderer) return;
    float a = spriteRenderer->GetColor().a - FADE_SPEED * engine::Time::DeltaTime();
    if (a < 0) {
        a = 0;
        fading = false;
    }
    spriteRenderer->SetColor(spriteRenderer->GetColor().WithAlpha(a));
}

}  // namespace skyhoop
