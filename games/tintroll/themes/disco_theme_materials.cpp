/*
 * Builds the painted materials from the colour scheme, which must be set before
 * InitPaintedMaterials runs. An empty colour list still yields one material, so the list of
 * painted materials is not left empty.
 */
#include "games/tintroll/themes/disco_theme_materials.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "games/tintroll/themes/level_color_scheme.h"

namespace tintroll {

void DiscoThemeMaterials::InitPaintedMaterials() {
    if (colorScheme->paintedColors.empty()) {
        engine::Log::Error("DiscoThemeMaterials: the scheme has no painted colours; one default material");
        AddPaintedMaterial()->SetColor("_Color", LevelColorScheme::kDefaultPaintedColor);
        return;
    }
    for (const engine::Color& color : colorScheme->paintedColors) AddPaintedMaterial()->SetColor("_Color", color);
}

}  // namespace tintroll
