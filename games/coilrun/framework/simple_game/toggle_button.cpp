/*
 * Finds the toggle on its own object and passes its changes to OnValueChange; without one it logs
 * a warning and hears no changes.
 */
#include "games/coilrun/framework/simple_game/toggle_button.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace coilrun::GameFramework::SimpleGame {

void ToggleButton::OnCreate() {
    button_ = object().GetComponent<engine::ui::Toggle>();
    if (engine::ui::Toggle* toggle = button_.get())
        token_ = toggle->ValueChanged().AddListener(*this, [this](bool on) { OnValueChange(on); });
    else
        engine::Log::Warning("ToggleButton: no toggle on " + object().Path());
    // Runs last, so a subclass can use Button() here, but it also runs without a toggle, when
    // Button() is null.
    OnSetUp();
}

void ToggleButton::OnDestroy() {
    if (engine::ui::Toggle* toggle = button_.get()) toggle->ValueChanged().RemoveListener(token_);
}

}  // namespace coilrun::GameFramework::SimpleGame
