/*
 * Ties the level's painting progress to winning it. The launch callback runs Init, which has the
 * grid built and then listens to every floor tile; each painted tile raises a count, and reaching
 * the total leads to Victory.
 */
#include "games/tintroll/grid/grid_manager.h"

#include "engine/core/log.h"
#include "games/tintroll/config/tintroll_level_info.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/levels/grid_builder.h"
#include "games/tintroll/run/world_manager.h"

namespace tintroll {

void GridManager::OnCreate() {
    WorldManager* world = WorldManager::GetInstance();
    worldManager_ = world;
    if (!world) return;
    // The callback holds a handle instead of a bare pointer, so a launch after this manager is
    // gone does nothing.
    world->FireOnGameLaunch([self = engine::Ref<GridManager>(this)] {
        if (GridManager* manager = self.get()) manager->Init();
    });
}

void GridManager::Init() {
    GridBuilder* builder = gridBuilder.get();
    if (!builder) {
        engine::Log::Error("GridManager: no grid builder");
        return;
    }
    grid_ = builder->grid;
    // Must come before the count, which reads the tiles this call builds. The counters are only
    // added to, so Init is meant to run once per manager.
    CreateGrid();
    TintrollGrid* grid = grid_.get();
    if (!grid) return;
    const TileArray& tiles = grid->Tiles();
    for (int x = 0; x < tiles.Width(); ++x) {
        for (int y = 0; y < tiles.Height(); ++y) {
            Tile* t = tiles.At(x, y);
            if (!t || !t->IsFree()) continue;
            ++totalFreeTiles;
            if (t->IsPainted()) ++paintedFreeTiles;
            t->OnPaintedEvent.AddListener([self = engine::Ref<GridManager>(this)] {
                if (GridManager* manager = self.get()) manager->OnTilePainted();
            });
        }
    }
}

void GridManager::CreateGrid() {
    WorldManager* world = worldManager_.get();
    if (!world) return;
    const TintrollLevelInfo& info = world->LevelInfo();
    gridBuilder->GenerateGrid(info.TargetTMX, info.fieldRotationParameter);
}

void GridManager::OnTilePainted() {
    ++paintedFreeTiles;
    // With 3 floor tiles, the third painting makes the counts equal. This works because a tile
    // raises its painted event once.
    if (paintedFreeTiles == totalFreeTiles) Victory();
}

void GridManager::Victory() {
    WorldManager* world = worldManager_.get();
    if (world && !world->IsGameWin()) world->WinGame();
}

}  // namespace tintroll
