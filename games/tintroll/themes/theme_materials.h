#pragma once
// The materials of one level run, made from the theme's template when the level world is created.
// When the grid is built it turns the level's colour scheme into the painted-tile materials, its own
// block-tile material and the ball colours, then opens initEvent: every tile, border and ball view
// waits on that latch (one added later runs at once).
//
// The plain theme makes one painted material, "_Color" the scheme's first painted colour; the
// variants override InitPaintedMaterials.

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "helper_library/events/fire_event.h"
#include "helper_library/singletons/component_singleton.h"

namespace engine {
class Material;
}

namespace tintroll {

class LevelColorScheme;

class ThemeMaterials : public helper::ComponentSingleton<ThemeMaterials> {
public:
    engine::Color BallColor;
    engine::Color ParticlesColor;
    // The scheme in use, from initialisation on.
    std::shared_ptr<LevelColorScheme> colorScheme;
    // UI colour of the theme in play, and after a themed win.
    engine::Color uiColorLight = engine::Color::White();
    engine::Color uiColorDark{0.1f, 0.1f, 0.12f, 1};
    helper::FireEvent initEvent;
    std::shared_ptr<engine::Material> templateBlockTileLightMaterial;
    std::shared_ptr<engine::Material> templatePaintedTileMaterial;
    // Entries made at initialisation follow those the template holds.
    std::vector<std::shared_ptr<engine::Material>> paintedTileMaterials;
    // The level's own copy, shared by every block tile and the south border.
    std::shared_ptr<engine::Material> BlockTileMaterialLight;

    // The colour scheme of the level being played, from the level run's record.
    std::shared_ptr<LevelColorScheme> ColorScheme() const;
    void InitMaterials();

protected:
    // Registers, then waits for the grid.
    void OnSetUp() override;
    virtual void InitPaintedMaterials();
    // A new copy of the painted template, appended to paintedTileMaterials.
    std::shared_ptr<engine::Material> AddPaintedMaterial();
};

}  // namespace tintroll
