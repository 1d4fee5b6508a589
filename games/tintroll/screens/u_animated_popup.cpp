/*
 * Runs a popup's show animation and gates its closing. Activating the object triggers OnEnable,
 * which starts the tween; its completion sets _isDisplaying, and only then does ClosePopup act.
 */
#include "games/tintroll/screens/u_animated_popup.h"

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace tintroll {

void UAnimatedPopup::OnStart() {
    for (const auto& b : closePopupButton)
        if (engine::ui::Button* button = b.get()) button->Clicked().AddListener(*this, [this] { ClosePopup(); });
    OnBegin();
}

void UAnimatedPopup::OnEnable() {
    auto* group = object().GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = object().AddComponent<engine::ui::CanvasGroup>();
    engine::Ref<engine::ui::CanvasGroup> fade = group;
    engine::Ref<UAnimatedPopup> self = this;
    // A popup hidden and shown again mid-animation would otherwise have two tweens, and the older
    // could finish early and unlock closing.
    engine::Tweens::Kill(this);
    engine::Tweens::Value(0.0f, 1.0f, kShowSeconds,
                          [fade, self](const float& t) {
                              if (engine::ui::CanvasGroup* g = fade.get()) g->SetAlpha(t);
                              // Grows from 0.92 to 1; at t = 0.5 the scale is 0.96. OutBack
                              // overshoots, so it briefly passes 1.
                              if (UAnimatedPopup* p = self.get())
                                  p->transform().SetLocalScale(glm::vec3(0.92f + 0.08f * t, 0.92f + 0.08f * t, 1));
                          })
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .SetTarget(this)
        .SetLink(*this)
        .OnComplete([self] {
            if (UAnimatedPopup* p = self.get()) p->Animator_OnPopupDisplayAnimationFinished();
        });
}

void UAnimatedPopup::Display(bool isOn) {
    // Cleared when showing too, since the animation has yet to run.
    _isDisplaying = false;
    object().SetActive(isOn);
}

void UAnimatedPopup::ClosePopup() {
    // Also makes a second close tap do nothing, so OnClosePopup runs once per showing.
    if (!_isDisplaying) return;
    Display(false);
    OnClosePopup();
}

}  // namespace tintroll
