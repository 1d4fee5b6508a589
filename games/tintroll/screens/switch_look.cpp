/*
 * Mirrors a toggle's state in a track colour and a knob position, through Show for both the first
 * read and later changes.
 */
#include "games/tintroll/screens/switch_look.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "helper_library/ui/u_toggle_button.h"

namespace tintroll {

void SwitchLook::OnStart() {
    helper::UToggleButton* t = toggle.get();
    if (!t) return;
    t->onValueChangedEvent.AddListener(*this, [this](bool on) { Show(on); });
    Show(t->IsOn());
}

void SwitchLook::Show(bool on) {
    if (engine::ui::Image* image = track.get()) image->SetColor(on ? onColor : offColor);
    if (engine::ui::RectTransform* rect = knob.get()) {
        glm::vec2 at = rect->AnchoredPosition();
        // With a travel of 50 the knob sits at 50 or -50; its y is kept.
        at.x = on ? travel : -travel;
        rect->SetAnchoredPosition(at);
    }
}

}  // namespace tintroll
