#pragma once
// Builds the level's grid when the level run opens its launch latch, counts the floor tiles and the
// painted ones, and wins the level when the last floor tile is painted.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace tintroll {

class GridBuilder;
class TintrollGrid;
class WorldManager;

class GridManager : public engine::Component {
public:
    // Set by the scene: makes the level data and has the grid built.
    engine::Ref<GridBuilder> gridBuilder;
    int totalFreeTiles = 0;
    int paintedFreeTiles = 0;

    // Registers Init on the level run's launch latch.
    void OnCreate() override;

    virtual void Init();
    virtual void CreateGrid();
    void OnTilePainted();
    void Victory();

private:
    engine::Ref<TintrollGrid> grid_;
    engine::Ref<WorldManager> worldManager_;
};

}  // namespace tintroll
