/*
 * Gives the border's renderers the level's light block material when ThemeMaterials raises
 * initEvent, and does nothing when there is no ThemeMaterials.
 */
#include "games/tintroll/views/south_border.h"

#include "engine/render/renderer.h"
#include "games/tintroll/themes/theme_materials.h"

namespace tintroll {

void SouthBorder::OnStart() {
    if (ThemeMaterials* materials = ThemeMaterials::GetInstance())
        materials->initEvent.AddListener([self = engine::Ref<SouthBorder>(this)] {
            // The listener holds a Ref, not a bare pointer, so a border gone by then is skipped.
            if (SouthBorder* border = self.get()) border->Init();
        });
}

void SouthBorder::Init() {
    const ThemeMaterials* materials = ThemeMaterials::Instance();
    if (!materials) return;
    for (const auto& r : renderers)
        if (engine::Renderer* renderer = r.get()) renderer->SetSharedMaterial(materials->BlockTileMaterialLight);
}

}  // namespace tintroll
