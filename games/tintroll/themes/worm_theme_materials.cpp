/*
 * Fills the theme's painted-material step with one copy of the template, given two scheme colours
 * and a depth range taken from the grid's tile extents.
 */
#include "games/tintroll/themes/worm_theme_materials.h"

#include "engine/render/material.h"
#include "games/tintroll/grid/grid_helper.h"
#include "games/tintroll/themes/level_color_scheme.h"

namespace tintroll {

void WormThemeMaterials::InitPaintedMaterials() {
    const std::shared_ptr<engine::Material> material = AddPaintedMaterial();
    material->SetColor("_Color2", colorScheme->PaintedColor(0));
    material->SetColor("_Color1", colorScheme->PaintedColor(1));
    const GridHelper* grid = GridHelper::GetInstance();
    // With tiles from z = -4 to 4 the range is -3 to 3. Without a grid helper it is 1 to -1, which
    // PaintColourAt answers with an even mix.
    material->SetFloat("_FogStart", (grid ? grid->MinTileZ() : 0) + 1);
    material->SetFloat("_FogEnd", (grid ? grid->MaxTileZ() : 0) - 1);
}

}  // namespace tintroll
