/*
 * Requests the first load at start; CallFirstLoadGame ignores it if a game was already loaded.
 */
#include "games/coilrun/framework/game/call_first_load_game_at_startup.h"

#include "games/coilrun/framework/game/game.h"

namespace coilrun::GameFramework {

void CallFirstLoadGame_AtStartup::OnStart() {
    if (Game* game = Game::Instance()) game->CallFirstLoadGame();
}

}  // namespace coilrun::GameFramework
