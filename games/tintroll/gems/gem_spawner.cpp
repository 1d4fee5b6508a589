/*
 * Waits for the grid's init event, then walks its tiles and places a copy of the gem template on
 * each marked one. The positions come from the built tiles, so the walk cannot run earlier.
 */
#include "games/tintroll/gems/gem_spawner.h"

#include "engine/core/object.h"
#include "engine/resources/templates.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/grid/tintroll_grid.h"

namespace tintroll {

void GemSpawner::OnStart() {
    _grid = TintrollGrid::GetInstance();
    if (TintrollGrid* grid = _grid.get())
        grid->initEvent.AddListener([self = engine::Ref<GemSpawner>(this)] {
            if (GemSpawner* spawner = self.get()) spawner->Init();
        });
}

void GemSpawner::Init() {
    // Read when the grid is ready, not at start, so a switch changed in between still counts.
    const GameConfig* config = GameConfig::Instance();
    const TintrollGrid* grid = _grid.get();
    if (!config || !config->GemEnabled || !grid) return;
    const TileArray& tiles = grid->Tiles();
    // A cell may hold no tile, so the pointer is tested before its mark is read.
    for (int x = 0; x < tiles.Width(); ++x)
        for (int y = 0; y < tiles.Height(); ++y)
            if (Tile* tile = tiles.At(x, y); tile && tile->SpawnWithGem()) SpawnGem(*tile);
}

void GemSpawner::SpawnGem(Tile& tile) {
    if (!gemTemplate) return;
    engine::Object* gem = engine::Instantiate(*gemTemplate, tile.transform().Position(), tile.transform().Rotation());
    // Gems hang under the spawner, not under their tiles.
    if (gem) gem->transform().SetParent(&transform(), true);
}

}  // namespace tintroll
