/*
 * Runs the toolkit's own set-up and tear-down before the subclass hooks, and makes a repeated
 * OnCreate do nothing.
 */
#include "games/coilrun/framework/simple_game/menu_button.h"

namespace coilrun::GameFramework::SimpleGame {

void MenuButton::OnCreate() {
    if (awaken_) return;
    awaken_ = true;
    PanelKit::MenuButton::OnCreate();
    OnSetUp();
}

void MenuButton::OnDestroy() {
    PanelKit::MenuButton::OnDestroy();
    OnTearDown();
}

}  // namespace coilrun::GameFramework::SimpleGame
