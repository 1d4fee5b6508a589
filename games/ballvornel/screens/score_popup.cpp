/*
 * Pins a score label to a world point by projecting that point through the main camera again on
 * each animated frame, so the label keeps to its spot while the camera moves. PlayAnimation
 * rewinds the clock and OnUpdate runs it up to DURATION. A fresh label starts with the clock
 * already at the end, so it stays idle and blank until played.
 */
#include "games/ballvornel/screens/score_popup.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"

namespace ballvornel {

void GetScoreTextAnimation::OnCreate() {
    rect_ = object().GetComponent<engine::ui::RectTransform>();
    text_ = object().GetComponent<engine::ui::Text>();
    if (auto* t = text_.get()) t->SetText("");
}

void GetScoreTextAnimation::PlayAnimation(glm::vec3 world, int score) {
    position_ = world + glm::vec3(0, 0.1f, 0);
    if (auto* t = text_.get()) {
        t->SetText("+" + std::to_string(score));
        t->SetColor(t->GetColor().WithAlpha(1));
    }
    elapsed_ = 0;
    Place(0);
}

// The rise is added after projection, so it is measured on screen and does not shrink with
// distance. The result is converted to the parent's local space, because that is what
// SetLocalPosition takes.
void GetScoreTextAnimation::Place(float rise) {
    engine::Camera* camera = engine::Camera::Main();
    engine::ui::RectTransform* rect = rect_.get();
    if (!camera || !rect) return;
    engine::Object* parent = rect->object().Parent();
    auto* parentRect = parent ? parent->GetComponent<engine::ui::RectTransform>() : nullptr;
    glm::vec3 screen = camera->WorldToScreenPoint(position_);
    glm::vec2 local;
    if (parentRect && engine::ui::ScreenToLocal(*parentRect, glm::vec2(screen.x, screen.y + rise), local))
        rect->transform().SetLocalPosition(glm::vec3(local.x, local.y, 0));
}

void GetScoreTextAnimation::OnUpdate() {
    if (elapsed_ >= DURATION) return;
    elapsed_ += engine::Time::DeltaTime();
    // The cap makes the last frame land exactly on full rise and zero alpha. Halfway, at 0.75 s, a
    // is 0.5: rise 10, alpha 0.5.
    float a = std::min(elapsed_ / DURATION, 1.0f);
    Place(SPEED * a);
    if (auto* t = text_.get()) t->SetColor(t->GetColor().WithAlpha(1 - a));
}

}  // namespace ballvornel
