/*
 * Holds the open flag and mirrors it to the activator's index; SetOpen writes both even when
 * nothing changed, while Open and Close skip a repeat.
 */
#include "games/coilrun/framework/simple_game/options_menu.h"

namespace coilrun::GameFramework::SimpleGame {

void OptionsMenu::SetOpen(bool open) {
    open_ = open;
    if (ActivationKit::Activator* a = activator.get()) a->SetSelectedIndex(open ? 1 : 0);
}

void OptionsMenu::Open(bool open) {
    if (open != open_) SetOpen(open);
}

void OptionsMenu::OnEnable() {
    // Close would do nothing here while the flag is already false, and the activator would keep
    // its old index.
    SetOpen(false);
}

void OptionsMenu::OnDisable() {
    Close();
}

void OpenOptionsMenu::OnClick() {
    if (OptionsMenu* menu = optionsMenu.get()) menu->SetOpen(!menu->IsOpen());
}

}  // namespace coilrun::GameFramework::SimpleGame
