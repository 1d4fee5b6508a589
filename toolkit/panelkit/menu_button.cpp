/*
 * Connects the object's UI button to the virtual OnClick, keeping the listener token for removal
 * on destruction.
 */
#include "toolkit/panelkit/menu_button.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace PanelKit {

void MenuButton::OnCreate() {
    button_ = object().GetComponent<engine::ui::Button>();
    if (!button_) {
        engine::Log::Warning("MenuButton: no button on " + object().Path() + "; it never clicks");
        return;
    }
    clickToken_ = button_->Clicked().AddListener(*this, [this] { OnClick(); });
}

void MenuButton::OnDestroy() {
    // The reference is empty if no button was found, and then nothing needs removing.
    if (engine::ui::Button* button = button_.get()) button->Clicked().RemoveListener(clickToken_);
}

}  // namespace PanelKit
