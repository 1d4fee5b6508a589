/*
 * Subscribes to the click once, at creation. The early return for a missing button matters, since
 * the subscription after it uses the pointer unchecked; the logged object name tells which object
 * lacks one.
 */
#include "games/tintroll/screens/u_haptic_on_click.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "games/tintroll/haptics/haptic_feedback_helper.h"

namespace tintroll {

void UHapticOnClick::OnCreate() {
    _button = object().GetComponent<engine::ui::Button>();
    engine::ui::Button* button = _button.get();
    if (!button) {
        engine::Log::Error("Missing Button script on " + object().Name());
        return;
    }
    button->Clicked().AddListener(*this, [this] { OnClickAction(); });
}

void UHapticOnClick::OnClickAction() { HapticFeedbackHelper::DoLight(); }

}  // namespace tintroll
