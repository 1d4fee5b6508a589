#pragma once
// The settings button and its popup: three switches (sound, vibration, dark mode) stored in the
// profile, all three at every flip, and the themes button, whose badge shows until the player
// opens the themes popup for the first time. The sound switch silences the game's sounds
// (AudioPlayerHelper reads it).

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "helper_library/input/e_direction.h"

namespace engine {
class Object;
namespace ui {
class Button;
}
}  // namespace engine

namespace helper {
class UToggleButton;
}

namespace tintroll {

class PlayerAccount;
class Tile;
class UAnimatedPopup;

class USettings : public engine::Component {
public:
    engine::Ref<engine::Object> themesAttentionMarker;
    engine::Ref<engine::ui::Button> settingsButton;
    engine::Ref<helper::UToggleButton> sfxButton;
    engine::Ref<helper::UToggleButton> vibroButton;
    engine::Ref<helper::UToggleButton> darkModeButton;
    engine::Ref<engine::ui::Button> themesButton;
    engine::Ref<UAnimatedPopup> settingsPopup;
    engine::Ref<UAnimatedPopup> themesPopup;

    void OpenSettingsPopup();
    void OnThemeButtonClick();
    // Stores all three switches, whatever changed.
    void UpdateUI(bool);
    void OnMovementStarted(Tile*, Tile*, helper::EDirection) {}

    void OnStart() override;

private:
    void UpdateMarker();

    engine::Ref<PlayerAccount> _playerAccount;
};

}  // namespace tintroll
