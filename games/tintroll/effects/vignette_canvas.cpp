/*
 * Listens for the level's end and, after a win on a theme with the colour animation, tweens a
 * canvas group's alpha to EndAlpha.
 */
#include "games/tintroll/effects/vignette_canvas.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/themes/theme_data.h"

namespace tintroll {

void VignetteCanvas::OnStart() {
    if (WorldManager* world = WorldManager::GetInstance())
        world->OnLevelEndEvent.AddListener(*this, [this](bool res) { StartFade(res); });
}

void VignetteCanvas::StartFade(bool res) {
    DataManager* data = DataManager::Instance();
    engine::ui::CanvasGroup* group = alpha.get();
    if (!res || !data || !group || !data->CurrentTheme()->VictoryColorAnimation) return;
    // The setter captures this Ref by value, so a canvas group destroyed during the fade is
    // skipped.
    engine::Ref<engine::ui::CanvasGroup> target = group;
    // Starts from the group's present alpha, so the vignette does not jump.
    engine::Tweens::Value(group->Alpha(), EndAlpha, fadeTime,
                          [target](const float& a) {
                              if (engine::ui::CanvasGroup* g = target.get()) g->SetAlpha(a);
                          })
        .SetEase(easeType)
        .SetLink(*this);
}

}  // namespace tintroll
