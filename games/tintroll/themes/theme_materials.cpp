/*
 * Waits for the grid, then reads the level's colour scheme, copies the template materials and
 * invokes initEvent last, so a listener finds the colours and materials already filled in. Themes
 * differ through the virtual InitPaintedMaterials, which runs after colorScheme is set and may
 * rely on it.
 */
#include "games/tintroll/themes/theme_materials.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "games/tintroll/config/tintroll_level_info.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/themes/level_color_scheme.h"

namespace tintroll {

namespace {

// A missing template gives a new "Lit" material instead of null, so a caller can set colours on
// the result without a check.
std::shared_ptr<engine::Material> CopyOf(const std::shared_ptr<engine::Material>& source) {
    return source ? source->Instance() : engine::Material::Create("Lit");
}

}  // namespace

void ThemeMaterials::OnSetUp() {
    TintrollGrid* grid = TintrollGrid::GetInstance();
    if (!grid) return;
    // The listener holds a Ref and tests it, so a grid event that arrives after this component is
    // gone does nothing.
    grid->initEvent.AddListener([self = engine::Ref<ThemeMaterials>(this)] {
        if (ThemeMaterials* materials = self.get()) materials->InitMaterials();
    });
}

std::shared_ptr<LevelColorScheme> ThemeMaterials::ColorScheme() const {
    WorldManager* world = WorldManager::GetInstance();
    std::shared_ptr<LevelColorScheme> scheme = world ? world->LevelInfo().TargetColorScheme : nullptr;
    if (scheme) return scheme;
    engine::Log::Error("ThemeMaterials: the level has no colour scheme; a default one stands");
    return LevelColorScheme::Default();
}

void ThemeMaterials::InitMaterials() {
    colorScheme = ColorScheme();
    BallColor = colorScheme->ballColor;
    ParticlesColor = colorScheme->particlesColor;
    InitPaintedMaterials();
    BlockTileMaterialLight = CopyOf(templateBlockTileLightMaterial);
    initEvent.Invoke();
}

std::shared_ptr<engine::Material> ThemeMaterials::AddPaintedMaterial() {
    paintedTileMaterials.push_back(CopyOf(templatePaintedTileMaterial));
    return paintedTileMaterials.back();
}

void ThemeMaterials::InitPaintedMaterials() {
    AddPaintedMaterial()->SetColor("_Color", colorScheme->PaintedColor(0));
}

}  // namespace tintroll
