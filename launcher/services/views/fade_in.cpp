/*
 * Raises the alpha of the object's CanvasGroup over time, adding the group at creation when there
 * is none, and starts over whenever the object is enabled.
 */
#include "launcher/services/views/fade_in.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"

namespace launcher {

void FadeIn::OnCreate() {
    if (!object().GetComponent<engine::ui::CanvasGroup>()) object().AddComponent<engine::ui::CanvasGroup>();
}

void FadeIn::OnUpdate() {
    auto* group = object().GetComponent<engine::ui::CanvasGroup>();
    if (!group || elapsed_ >= kSeconds) return;
    elapsed_ += engine::Time::UnscaledDeltaTime();
    // The cap makes the last step write exactly 1; halfway, t = 0.5 already gives an alpha of
    // 0.75.
    float t = std::min(elapsed_ / kSeconds, 1.0f);
    // Ease out: quick at first, settling gently.
    group->SetAlpha(1.0f - (1.0f - t) * (1.0f - t));
}

}  // namespace launcher
