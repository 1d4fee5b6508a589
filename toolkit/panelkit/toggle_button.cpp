/*
 * Connects the object's UI toggle to the virtual OnValueChange until destruction, then runs the
 * set-up hook.
 */
#include "toolkit/panelkit/toggle_button.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace PanelKit {

void ToggleButton::OnCreate() {
    button_ = object().GetComponent<engine::ui::Toggle>();
    if (button_)
        changeToken_ = button_->ValueChanged().AddListener(*this, [this](bool value) { OnValueChange(value); });
    else
        engine::Log::Warning("ToggleButton: no toggle on " + object().Path() + "; it never changes");
    // Runs after the listener is added, and also without a toggle, so overrides must expect a null
    // Button().
    OnSetUp();
}

void ToggleButton::OnDestroy() {
    if (engine::ui::Toggle* toggle = button_.get()) toggle->ValueChanged().RemoveListener(changeToken_);
}

}  // namespace PanelKit
