/*
 * Maps the game's state to an activator index, once at creation and again on every change event.
 */
#include "games/coilrun/framework/game/activator_controller_game_state.h"

#include "games/coilrun/framework/game/game.h"

namespace coilrun::GameFramework {

void ActivatorController_GameState::OnCreate() {
    token_ = Game::onGameStateChange.AddListener(*this, [this] { Apply(); });
    Apply();
}

void ActivatorController_GameState::OnDestroy() {
    Game::onGameStateChange.RemoveListener(token_);
}

void ActivatorController_GameState::Apply() {
    ActivationKit::Activator* a = activator.get();
    if (!a) return;
    const Game* game = Game::Instance();
    // The enum's value is the index itself, so its order must match the activator's groups.
    // Without a Game the cover shows.
    a->SetSelectedIndex(static_cast<int>(game ? game->State() : EGameState::Cover));
}

}  // namespace coilrun::GameFramework
