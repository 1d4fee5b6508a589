/*
 * Moves one alpha toward 0 or 1 each frame, as isFadeOut selects. Both start methods first set the
 * opposite end and enable updates, which OnUpdate relies on.
 */
#include "helper_library/ui/screen_fader.h"

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/time.h"

namespace helper {

void ScreenFader::StartFadeOut() {
    SetActiveRenderer(true);
    SetEnabled(true);  // a finished fade-in stopped the updates
    SetAlpha(1);
    isFadeOut = true;
}

void ScreenFader::StartFadeIn() {
    isFadeOut = false;
    SetActiveRenderer(true);
    SetEnabled(true);
    SetAlpha(0);
}

void ScreenFader::SetAlpha(float na) {
    if (target) {
        engine::Color c = target->GetColor();
        c.a = na;
        target->SetColor(c);
    }
    currentAlpha = na;
}

void ScreenFader::OnUpdate() {
    // Without an image the fade stands still and onFadeIn is not raised.
    if (!target) return;
    const float goal = isFadeOut ? 0.0f : 1.0f;
    SetAlpha(engine::MoveTowards(currentAlpha, goal, engine::Time::DeltaTime() * FadeSpeed / 10));
    // Exact comparison works because MoveTowards returns the goal itself once within reach.
    if (currentAlpha != goal) return;
    if (isFadeOut) {
        SetActiveRenderer(false);
    } else {
        onFadeIn.Invoke();
        SetEnabled(false);
    }
}

}  // namespace helper
