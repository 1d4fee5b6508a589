/*
 * Paints the main camera's background from the colour scheme. The dark mode switch and the
 * materials' init event both lead to Apply, which works the colour out afresh from current state,
 * so their order does not matter.
 */
#include "games/tintroll/effects/scene_background.h"

#include "engine/render/camera.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/themes/level_color_scheme.h"
#include "games/tintroll/themes/theme_materials.h"

namespace tintroll {

void SceneBackground::OnStart() {
    account_ = PlayerAccount::GetOrCreateInstance();
    account_->IsDarkModeOn().OnValueChangedEvent.AddListener(*this, [this] { Apply(); });
    if (ThemeMaterials* materials = ThemeMaterials::GetInstance())
        materials->initEvent.AddListener([self = engine::Ref<SceneBackground>(this)] {
            if (SceneBackground* b = self.get()) b->Apply();
        });
}

void SceneBackground::Apply() {
    const ThemeMaterials* materials = ThemeMaterials::Instance();
    engine::Camera* camera = engine::Camera::Main();
    // The switch may be flipped before the materials are made; nothing is painted then, and the
    // init event does it later.
    if (!materials || !materials->colorScheme || !camera) return;
    engine::Color c = materials->colorScheme->backgroundColor;
    // Starts from the scheme's colour, not the camera's, so repeated calls do not darken it
    // further: a channel of 0.5 becomes 0.2.
    if (account_ && account_->IsDarkModeOn().Value()) c = engine::Color::Lerp(c, engine::Color(0, 0, 0, 1), kDarkening);
    camera->SetBackgroundColor(c);
}

}  // namespace tintroll
