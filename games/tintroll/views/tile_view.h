#pragma once
// What a tile shows, on the theme's tile template: a wall block (with its light overlay when block
// tiles are on) or a floor, and once the ball covers the floor its painted look. It waits for the
// level's materials; a tile painted before them (the ball's start tile) shows its paint when they
// come. The painted material, its sound and onTilePaintedEvent come from the first pass only; later
// passes replay the paint animation (the animator controller beside it listens).

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "helper_library/events/template_event.h"

namespace engine {
class AudioClip;
class Material;
class Object;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace tintroll {

class PlayerAccount;
class Tile;
class ThemeMaterials;
class TintrollPlayerController;

class TileView : public engine::Component {
public:
    engine::Ref<Tile> tile;
    engine::Ref<engine::Object> tileBackground;
    engine::Ref<engine::Object> blockView;
    engine::Ref<engine::Object> lightBlockView;
    engine::Ref<engine::Object> normalView;
    engine::Ref<engine::Renderer> blockTileLightRenderer;
    engine::Ref<engine::ParticleSystem> paintedTilesParticles;
    engine::Ref<engine::Object> paintedGridQuad;
    // A mask object switched on at the level's end when the theme asks for it.
    engine::Ref<engine::Object> spriteMask;
    helper::TemplateEvent<std::shared_ptr<engine::Material>> onTilePaintedEvent;
    std::shared_ptr<engine::AudioClip> paintSound;

    bool Inited() const { return inited_; }
    bool WasPainted() const { return wasPainted_; }

    void Init();
    void UpdateMaterials();
    void OnPainted();
    void PaintColorsFromList(const std::vector<std::shared_ptr<engine::Material>>& list);
    void Paint(const std::shared_ptr<engine::Material>& mat);
    // The colour of a chessboard over the grid: ((y mod n) + (x mod n)) mod n.
    void PaintChessColor(const std::vector<std::shared_ptr<engine::Material>>& list);
    void OnLevelEnd(bool victory);

    void OnStart() override;

private:
    engine::Ref<ThemeMaterials> worldColorManager_;
    engine::Ref<PlayerAccount> playerAccount_;
    engine::Ref<TintrollPlayerController> playerController_;
    bool inited_ = false;
    bool wasPainted_ = false;
};

}  // namespace tintroll
