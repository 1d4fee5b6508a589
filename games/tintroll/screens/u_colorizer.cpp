/*
 * Recolours one graphic from a single method, UpdateColors, which is reached three ways: at launch
 * through Init, on a dark mode change and at the end of a level. OnStart looks up the graphic and
 * the shared objects first, because UpdateColors works only from those held references. The
 * profile is fetched in Init, so the dark mode listener exists only once launch has been reported.
 */
#include "games/tintroll/screens/u_colorizer.h"

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/themes/theme_data.h"
#include "games/tintroll/themes/theme_materials.h"

namespace tintroll {

void UColorizer::OnStart() {
    _graphic = object().GetComponent<engine::ui::Graphic>();
    _worldColorManager = ThemeMaterials::GetInstance();
    _worldManager = WorldManager::GetInstance();
    WorldManager* world = _worldManager.get();
    if (!world) return;
    // The callback keeps a Ref and checks it when it fires, so a launch reported after this
    // component is gone does nothing.
    world->FireOnGameLaunch([self = engine::Ref<UColorizer>(this)] {
        if (UColorizer* c = self.get()) c->Init();
    });
    world->OnLevelEndEvent.AddListener(*this, [this](bool) { UpdateColors(); });
}

void UColorizer::Init() {
    _playerAccount = PlayerAccount::GetOrCreateInstance();
    darkModeToken_ = _playerAccount->IsDarkModeOn().OnValueChangedEvent.AddListener([self = engine::Ref<UColorizer>(this)] {
        if (UColorizer* c = self.get()) c->UpdateColors();
    });
    UpdateColors();
}

void UColorizer::UpdateColors() {
    engine::ui::Graphic* graphic = _graphic.get();
    const ThemeMaterials* materials = _worldColorManager.get();
    const WorldManager* world = _worldManager.get();
    if (!graphic || !materials) return;
    DataManager* data = DataManager::Instance();
    // A lost level keeps the light colour, as does a win on a theme without VictoryColorAnimation.
    const bool themedWin = world && world->IsGameWin() && data && data->CurrentTheme()->VictoryColorAnimation;
    graphic->SetColor(themedWin ? materials->uiColorDark : materials->uiColorLight);
}

// The dark mode listener was added without an owner, so it has to be removed by its token. If Init
// never ran there is no account here and nothing to remove.
void UColorizer::OnDestroy() {
    if (PlayerAccount* account = _playerAccount.get()) account->IsDarkModeOn().OnValueChangedEvent.RemoveListener(darkModeToken_);
}

}  // namespace tintroll
