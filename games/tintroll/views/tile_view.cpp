/*
 * Colours one tile in steps set off by events. OnStart finds the tile and its renderer and waits
 * for the theme's materials, Setup then tells floor from wall, and a floor tile goes on to listen
 * for its own painting, which ShowPainted answers. Floor colours go into the renderer's overrides,
 * while a raised block takes the shared material itself.
 */
#include "games/tintroll/views/tile_view.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/themes/theme_data.h"
#include "games/tintroll/themes/theme_materials.h"

namespace tintroll {

namespace {

// What a painted material shows: its colour, or for a two-colour one the blend at this depth.
engine::Color PaintOf(const engine::Material& m, float z) {
    if (m.HasProperty("_Color")) return m.GetColor();
    // The blend runs from _Color2 at _FogStart to _Color1 at _FogEnd: with 10 and 20, a z of 12.5
    // gives t = 0.25. An empty or reversed range takes the middle, which also avoids dividing by
    // zero.
    const float start = m.GetFloat("_FogStart"), end = m.GetFloat("_FogEnd");
    const float t = end > start ? std::clamp((z - start) / (end - start), 0.0f, 1.0f) : 0.5f;
    return engine::Color::Lerp(m.GetColor("_Color2"), m.GetColor("_Color1"), t);
}

}  // namespace

void TileView::OnStart() {
    tile_ = object().GetComponentInParent<Tile>(true);
    renderer_ = object().GetComponent<engine::MeshRenderer>();
    if (!tile_ || !renderer_) return;
    if (ThemeMaterials* materials = ThemeMaterials::GetInstance())
        materials->initEvent.AddListener([self = engine::Ref<TileView>(this)] {
            if (TileView* view = self.get()) view->Setup();
        });
}

void TileView::Setup() {
    Tile* tile = tile_.get();
    engine::MeshRenderer* renderer = renderer_.get();
    if (!tile || !renderer) return;
    // A wall hides its slab and returns before the paint listener is added, so paint events do not
    // reach it.
    if (!tile->IsFree()) {
        renderer->SetEnabled(false);
        const GameConfig* config = GameConfig::Instance();
        engine::Object* raised = block.get();
        if (raised && config && config->BlockTilesEnabled) {
            raised->SetActive(true);
            if (auto* blockRenderer = raised->GetComponent<engine::MeshRenderer>())
                blockRenderer->SetSharedMaterial(ThemeMaterials::Instance()->BlockTileMaterialLight);
        }
        return;
    }
    renderer->Overrides().SetColor("_Color", unpaintedColor);
    if (DataManager* data = DataManager::Instance()) multipleFloorColors_ = data->CurrentTheme()->MultipleFloorColors;
    tile->OnPaintedEvent.AddListener([self = engine::Ref<TileView>(this)] {
        if (TileView* view = self.get()) view->ShowPainted();
    });
}

void TileView::ShowPainted() {
    const ThemeMaterials* materials = ThemeMaterials::Instance();
    engine::MeshRenderer* renderer = renderer_.get();
    if (!materials || !renderer || materials->paintedTileMaterials.empty()) return;
    const auto& painted = materials->paintedTileMaterials;
    // Without multiple floor colours the tile takes entry 0; otherwise each paint event draws
    // anew.
    const size_t pick = multipleFloorColors_ ? static_cast<size_t>(engine::Random::Range(0, static_cast<int>(painted.size()))) : 0;
    renderer->Overrides().SetColor("_Color", PaintOf(*painted[pick], transform().Position().z));
}

}  // namespace tintroll
