#pragma once
// Colours a UI graphic by theme: the theme's light UI colour in play, its dark one after a win on
// a theme whose block tiles fade to the background (the UI then stands on the lighter ground).
// Dark mode changes refresh it but do not change the choice.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Graphic;
}

namespace tintroll {

class PlayerAccount;
class ThemeMaterials;
class WorldManager;

class UColorizer : public engine::Component {
public:
    void Init();
    void UpdateColors();

    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Graphic> _graphic;
    engine::Ref<WorldManager> _worldManager;
    engine::Ref<ThemeMaterials> _worldColorManager;
    engine::Ref<PlayerAccount> _playerAccount;
    int darkModeToken_ = 0;
};

}  // namespace tintroll
