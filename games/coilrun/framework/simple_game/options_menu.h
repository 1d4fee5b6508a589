#pragma once
// The options menu, opened and closed through an index activator (0 closed, 1 open). It is closed
// whenever its object is enabled and when it is disabled; OpenOptionsMenu flips it.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/coilrun/framework/simple_game/menu_button.h"
#include "toolkit/activationkit/activator.h"

namespace coilrun::GameFramework::SimpleGame {

class OptionsMenu : public engine::Component {
public:
    engine::Ref<ActivationKit::Activator> activator;

    bool IsOpen() const { return open_; }
    void SetOpen(bool open);
    // Only when it differs from the current state.
    void Open(bool open);
    void Open() { Open(true); }
    void Close() { Open(false); }
    void ToggleOpen() { SetOpen(!open_); }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool open_ = false;
};

class OpenOptionsMenu : public MenuButton {
public:
    engine::Ref<OptionsMenu> optionsMenu;

protected:
    void OnClick() override;
};

}  // namespace coilrun::GameFramework::SimpleGame
