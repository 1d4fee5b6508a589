/*
 * Ties a playfield item to the game's lifecycle and returns it to its pool at a load end or once
 * it has dropped out below.
 */
#include "games/coilrun/field/spawn_item.h"

#include "engine/core/object.h"
#include "games/coilrun/field/spawner.h"
#include "games/coilrun/framework/game/game.h"

namespace coilrun {

float SpawnItem::Top() const {
    return transform().Position().y + Extent();
}

void SpawnItem::NotifyLoadGameEnd() {
    DestroyPoolInstance();
}

void SpawnItem::OnCreate() {
    // A derived class that overrides OnCreate has to call this one, or its items are not
    // registered with the game.
    if (GameFramework::Game* game = GameFramework::Game::Instance()) game->Register(*this);
}

void SpawnItem::OnDestroy() {
    if (GameFramework::Game* game = GameFramework::Game::Instance()) game->Unregister(*this);
}

void SpawnItem::OnFixedUpdate() {
    // The item's top is compared, not its origin, so a tall wall stays until all of it is below
    // the line.
    if (Spawner::Instance() && Top() < Spawner::Bottom()) DestroyPoolInstance();
}

}  // namespace coilrun
