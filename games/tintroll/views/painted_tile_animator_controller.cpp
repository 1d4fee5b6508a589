/*
 * Turns tile and level events into animator states and surface colours. Being covered starts the
 * paint animation, being painted puts the material on the surface, and a win schedules the victory
 * animation after a delay set by the tile's grid position. During that animation the clip calls
 * back by name to recolour the surface. The theme's switches and the game configuration are read
 * at each use, and a missing animator, background or renderer skips just its own step.
 */
#include "games/tintroll/views/painted_tile_animator_controller.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/themes/level_color_scheme.h"
#include "games/tintroll/themes/theme_data.h"
#include "games/tintroll/views/paint_colour.h"
#include "games/tintroll/views/tile_view.h"
#include "helper_library/extensions/timed_routines.h"

namespace tintroll {

namespace {

const ThemeData* CurrentTheme() {
    DataManager* data = DataManager::Instance();
    return data ? data->CurrentTheme().get() : nullptr;
}

// No configuration counts as block tiles being off.
bool BlockTilesEnabled() {
    const GameConfig* config = GameConfig::Instance();
    return config && config->BlockTilesEnabled;
}

}  // namespace

// Listening from creation: the view may paint in its own first frame, before this one starts.
void PaintedTileAnimatorController::OnCreate() {
    // The name must match the one the victory clip calls, so change both together.
    RegisterMethod("Animator_SwapColorMaterial", [this] { Animator_SwapColorMaterial(); });
    TileView* view = tileView.get();
    Tile* tile = view ? view->tile.get() : nullptr;
    if (view)
        view->onTilePaintedEvent.AddListener(
            *this, [this](const std::shared_ptr<engine::Material>& mat) { OnTilePainted(mat); });
    if (tile) tile->OnCoveredByPlayerEvent.AddListener(*this, [this] { PlayPaintAnimation(); });
}

void PaintedTileAnimatorController::OnStart() {
    const TileView* view = tileView.get();
    const Tile* tile = view ? view->tile.get() : nullptr;
    // Catches a tile that was painted before this component began listening. If the covered event
    // was heard as well, the animation simply starts over.
    if (tile && tile->IsPainted()) PlayPaintAnimation();
    if (WorldManager* world = WorldManager::GetInstance())
        world->OnLevelEndEvent.AddListener(*this, [this](bool victory) { OnLevelEnd(victory); });
}

void PaintedTileAnimatorController::PlayPaintAnimation() {
    const ThemeData* theme = CurrentTheme();
    // A theme with the switch off skips the tile background here as well as the animation.
    if (!theme || !theme->PlayPaintAnimation) return;
    if (engine::Animator* a = animator.get()) {
        a->SetEnabled(true);
        a->Play(kPaintState, -1, 0);
    }
    if (BlockTilesEnabled())
        if (engine::Object* background = tileBackground.get()) background->SetActive(true);
}

void PaintedTileAnimatorController::OnTilePainted(const std::shared_ptr<engine::Material>& mat) {
    // Resets the local rotation before painting, so the surface lies unturned whatever angle it
    // had.
    transform().SetLocalEulerAngles({0, 0, 0});
    if (engine::Renderer* surface = renderer.get()) PutPaint(*surface, mat);
}

void PaintedTileAnimatorController::OnLevelEnd(bool victory) {
    // An inactive tile schedules nothing, and a loss leaves the tiles as they are.
    if (!object().ActiveInHierarchy() || !victory) return;
    const TileView* view = tileView.get();
    const Tile* tile = view ? view->tile.get() : nullptr;
    // The ring is the larger coordinate: tiles (3, 1), (2, 3) and (3, 3) are all in ring 3 and
    // start after 3 * 0.2 = 0.6 seconds at the default delay. Without a tile the ring is 0.
    const int ring = tile ? std::max(tile->X(), tile->Y()) : 0;
    helper::Extensions::Invoke(this, LaunchDelay * static_cast<float>(ring), [this] { PlayVictoryAnimation(); });
}

void PaintedTileAnimatorController::PlayVictoryAnimation() {
    if (engine::Animator* a = animator.get()) {
        a->SetEnabled(true);
        a->SetBool(kVictoryParameter, true);
        a->Play(kVictoryState);
    }
    // The theme's PlayPaintAnimation switch is not consulted here, so a background that stayed
    // hidden during play can first appear at the win.
    if (BlockTilesEnabled())
        if (engine::Object* background = tileBackground.get()) background->SetActive(true);
}

void PaintedTileAnimatorController::Animator_SwapColorMaterial() {
    const ThemeData* theme = CurrentTheme();
    if (theme && theme->MultipleFloorColors) PaintInRandomColor();
}

void PaintedTileAnimatorController::PaintInRandomColor() {
    WorldManager* world = WorldManager::Instance();
    engine::Renderer* surface = renderer.get();
    if (!world || !surface) return;
    const std::shared_ptr<LevelColorScheme>& scheme = world->LevelInfo().TargetColorScheme;
    // An empty list must stop here, because the draw below needs at least one entry to index.
    if (!scheme || scheme->paintedColors.empty()) return;
    // Each tile draws for itself and may get the colour it already has.
    const engine::Color c =
        scheme->paintedColors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(scheme->paintedColors.size())))];
    std::shared_ptr<engine::Material> own = surface->GetMaterial();
    own->SetColor("_Color", c);
    surface->SetMaterial(own);
    // PutPaint leaves a "_Color" override on this renderer, so changing the material alone would
    // leave the old paint colour in that override.
    surface->Overrides().SetColor("_Color", c);
}

}  // namespace tintroll
