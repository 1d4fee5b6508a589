#include "games/tintroll/views/tile_view.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "games/tintroll/ball/player.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/themes/theme_data.h"
#include "games/tintroll/themes/theme_materials.h"
#include "games/tintroll/views/audio_player_helper.h"

namespace tintroll {

namespace {

const ThemeData* CurrentTheme() {
    DataManager* data = DataManager::Instance();
    return data ? data->CurrentTheme().get() : nullptr;
}

void Show(const engine::Ref<engine::Object>& o, bool on) {
    if (engine::Object* object = o.get()) object->SetActive(on);
}

}  // namespace

void TileView::OnStart() {
    playerAccount_ = PlayerAccount::GetOrCreateInstance();
    playerAccount_->IsDarkModeOn().OnValueChangedEvent.AddListener(*this, [this] { UpdateMaterials(); });
    worldColorManager_ = ThemeMaterials::GetInstance();
    if (ThemeMaterials* materials = worldColorManager_.get())
        materials->initEvent.AddListener([self = engine::Ref<TileView>(this)] {
            if (TileView* view = self.get()) view->Init();
        });
    if (TintrollPlayerController* c = Player::GetOrCreateInstance()->controller()) playerController_ = c;
    if (WorldManager* world = WorldManager::GetInstance())
        world->OnLevelEndEvent.AddListener(*this, [this](bool victory) { OnLevelEnd(victory); });
    Show(paintedGridQuad, false);
}

void TileView::Init() {
    if (inited_) return;
    inited_ = true;
    Tile* cell = tile.get();
    const bool free = cell && cell->IsFree();
    Show(blockView, !free);
    Show(normalView, free);
    Show(tileBackground, false);
    if (cell && worldColorManager_) cell->OnCoveredByPlayerEvent.AddListener(*this, [this] { OnPainted(); });
    UpdateMaterials();
    if (cell && cell->IsPainted()) OnPainted();
}

void TileView::UpdateMaterials() {
    Tile* cell = tile.get();
    if (!playerAccount_ || !cell || cell->IsFree()) return;
    const GameConfig* config = GameConfig::Instance();
    if (!config || !config->BlockTilesEnabled) {
        Show(lightBlockView, false);
        return;
    }
    Show(lightBlockView, true);
    const ThemeMaterials* materials = worldColorManager_.get();
    if (engine::Renderer* renderer = blockTileLightRenderer.get(); renderer && materials)
        renderer->SetSharedMaterial(materials->BlockTileMaterialLight);
}

void TileView::OnPainted() {
    Show(paintedGridQuad, true);
    if (const ThemeMaterials* materials = worldColorManager_.get(); materials && !materials->paintedTileMaterials.empty())
        PaintColorsFromList(materials->paintedTileMaterials);
    if (engine::ParticleSystem* particles = paintedTilesParticles.get()) particles->object().SetActive(true);
}

void TileView::PaintColorsFromList(const std::vector<std::shared_ptr<engine::Material>>& list) {
    const ThemeData* theme = CurrentTheme();
    // Drawn on every pass; only the first pass paints.
    if (theme && theme->MultipleFloorColors)
        Paint(list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))]);
    else
        Paint(list[0]);
}

void TileView::Paint(const std::shared_ptr<engine::Material>& mat) {
    if (wasPainted_) return;
    wasPainted_ = true;
    if (paintSound) AudioPlayerHelper::Play(paintSound);
    onTilePaintedEvent.Invoke(mat);
}

void TileView::PaintChessColor(const std::vector<std::shared_ptr<engine::Material>>& list) {
    const Tile* cell = tile.get();
    if (!cell || list.empty()) return;
    const int n = static_cast<int>(list.size());
    Paint(list[static_cast<size_t>((cell->Y() % n + cell->X() % n) % n)]);
}

void TileView::OnLevelEnd(bool /*victory*/) {
    transform().SetLocalEulerAngles({0, 0, 0});
    const ThemeData* theme = CurrentTheme();
    if (theme && theme->UseSpriteMaskOnVictory) Show(spriteMask, true);
}

}  // namespace tintroll
