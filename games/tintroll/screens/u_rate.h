#pragma once
// The rate prompt at its levels: after the win of level 10, 40, 70 and every 30 levels on (as the
// configuration says) the log reads "Request review" and the launcher's rate prompt opens. The
// game's own review popup opens the app's store page from its button.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Button;
}

namespace tintroll {

class GameConfig;
class PlayerAccount;
class UAnimatedPopup;
class WorldManager;

class URate : public engine::Component {
public:
    engine::Ref<UAnimatedPopup> androidRatePopup;
    engine::Ref<engine::ui::Button> androidReviewButton;

    void OnLevelEndEvent(bool victory);
    void RateButtonClick();
    void DisplayAndroidRatePopup();

    void OnStart() override;

private:
    engine::Ref<PlayerAccount> _playerAccount;
    engine::Ref<GameConfig> _gameConfig;
};

}  // namespace tintroll
