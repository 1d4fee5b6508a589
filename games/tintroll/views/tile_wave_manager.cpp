/*
 * Connects one tile's waves to the worm and to the tile's paint. Every start of a slide hides this
 * tile's waves; an end shows them only if the worm stopped on this tile. With a manager on each
 * worm tile, the waves therefore remain under the resting worm alone.
 */
#include "games/tintroll/views/tile_wave_manager.h"

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "games/tintroll/views/paint_colour.h"
#include "games/tintroll/views/tile_view.h"
#include "games/tintroll/views/tile_wave.h"
#include "games/tintroll/views/worm_player_view.h"

namespace tintroll {

void TileWaveManager::OnStart() {
    if (TileView* view = tileView.get())
        view->onTilePaintedEvent.AddListener(
            *this, [this](const std::shared_ptr<engine::Material>& mat) { OnPlayerPainted(mat); });
    if (WormPlayerView* worm = WormPlayerView::GetInstance()) {
        worm->handleMovementEndedEvent.AddListener(*this, [this](Tile* end) { HandleMovementEnded(end); });
        worm->handleMovementStartedEvent.AddListener(*this, [this] { HandleMovementStarted(); });
    }
}

void TileWaveManager::ToggleWaves(bool on) {
    for (const auto& r : waveRenderers)
        if (engine::Renderer* renderer = r.get()) {
            // A TileWave switches its own object and restarts its show animation; a plain renderer
            // is just switched on or off.
            if (TileWave* wave = renderer->object().GetComponent<TileWave>())
                wave->ToggleWave(on);
            else
                renderer->object().SetActive(on);
        }
}

void TileWaveManager::HandleMovementEnded(Tile* endTile) {
    const TileView* view = tileView.get();
    // Each manager hears every arrival, so it compares tiles; a null end tile shows nothing.
    if (view && endTile && endTile == view->tile.get()) ToggleWaves(true);
}

void TileWaveManager::OnPlayerPainted(const std::shared_ptr<engine::Material>& mat) {
    if (!object().ActiveInHierarchy()) return;
    for (const auto& r : waveRenderers)
        if (engine::Renderer* renderer = r.get()) PutPaint(*renderer, mat);
}

}  // namespace tintroll
