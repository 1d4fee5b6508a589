#pragma once
// The base of what the spawner puts in the playfield (blocks, pick-ups, walls): pooled, and part of
// the game lifecycle so that a load end clears the playfield. Once its top falls below the spawner's
// bottom line it goes back to its pool by itself.

#include "games/coilrun/framework/game/i_game_behaviour.h"
#include "toolkit/poolkit/pool_instance.h"

namespace coilrun {

class SpawnItem : public PoolKit::PoolInstance, public GameFramework::IGameBehaviour {
public:
    // How far the item reaches above its origin.
    virtual float Extent() const { return 0; }
    float Top() const;

    void NotifyLoadGame() override {}
    void NotifyLoadGameEnd() override;
    void NotifyGameStart() override {}
    void NotifyGameOver() override {}

    void OnCreate() override;
    void OnDestroy() override;
    void OnFixedUpdate() override;
};

}  // namespace coilrun
