#pragma once
// The ball: which tile it rests on. Made by the level run for each level, it picks its start tile
// before its first frame (the floor tile without a gem with the smallest x, then the smallest y) and
// opens initEvent, on which the painter starts. A ball that the level run did not make ready (one
// placed in a scene by hand) switches itself off.

#include "engine/core/ref.h"
#include "helper_library/events/fire_event.h"
#include "helper_library/singletons/component_singleton.h"

namespace tintroll {

class Tile;
class TintrollGrid;
class TintrollPlayerController;

class Player : public helper::ComponentSingleton<Player> {
public:
    helper::FireEvent initEvent;

    void SetReady() { ready_ = true; }
    // Chooses the start tile. Without a gem-free floor tile any floor tile will do (logged); without
    // any floor the ball has no tile (logged).
    void Init();
    // Stores the tile and moves the ball onto it.
    void SetCurrentTile(Tile* t);
    Tile* CurrentTile() const { return currentTile_.get(); }
    TintrollPlayerController* controller() const;
    void SetController(TintrollPlayerController* c);

    void OnStart() override;

private:
    engine::Ref<TintrollPlayerController> controller_;
    engine::Ref<Tile> currentTile_;
    engine::Ref<TintrollGrid> grid_;
    bool ready_ = false;
};

}  // namespace tintroll
