/*
 * Drives the canvas group's alpha from accumulated unscaled time, and stops writing it once the
 * time is up.
 */
#include "engine/ui/fade_in.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"

namespace engine::ui {

void FadeIn::OnCreate() {
    if (!object().GetComponent<CanvasGroup>()) object().AddComponent<CanvasGroup>();
}

void FadeIn::OnUpdate() {
    auto* group = object().GetComponent<CanvasGroup>();
    if (!group || elapsed_ >= kSeconds) return;
    elapsed_ += Time::UnscaledDeltaTime();
    float t = std::min(elapsed_ / kSeconds, 1.0f);
    // Quadratic ease-out: halfway through, alpha is already 1 - 0.5 * 0.5 = 0.75.
    group->SetAlpha(1.0f - (1.0f - t) * (1.0f - t));
}

}  // namespace engine::ui
