/*
 * Serves two separate routes to a rating. The level-end event leads to the launcher's prompt when
 * the level was won and the configuration names it, while the review button leads to the store
 * page and closes the game's own popup. The profile and configuration are looked up once at start
 * and held for the event.
 */
#include "games/tintroll/screens/u_rate.h"

#include "engine/core/log.h"
#include "engine/platform/url_opener.h"
#include "engine/ui/button.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/screens/u_animated_popup.h"
#include "launcher/services/data_game.h"
#include "launcher/services/my_rate.h"

namespace tintroll {

void URate::OnStart() {
    if (WorldManager* world = WorldManager::GetInstance())
        world->OnLevelEndEvent.AddListener(*this, [this](bool victory) { OnLevelEndEvent(victory); });
    _playerAccount = PlayerAccount::GetOrCreateInstance();
    _gameConfig = GameConfig::GetInstance();
    if (engine::ui::Button* button = androidReviewButton.get())
        button->Clicked().AddListener(*this, [this] { RateButtonClick(); });
}

void URate::OnLevelEndEvent(bool victory) {
    const PlayerAccount* account = _playerAccount.get();
    const GameConfig* config = _gameConfig.get();
    if (!victory || !account || !config) return;
    // The stored level was advanced before this event: it is the human number of the level won.
    if (!config->IsRatePopupLevel(account->CurrentLevel().Value())) return;
    // Logged before the launcher's service is looked up, so the line appears even when there is no
    // prompt to show.
    engine::Log::Info("Request review");
    if (launcher::MyRate* rate = launcher::MyRate::GetInstance()) rate->Show();
}

// The popup is hidden whether or not the store page opened, as the result of Open is not looked
// at.
void URate::RateButtonClick() {
    engine::UrlOpener::Open(launcher::DataGame::StoreAppPage());
    if (UAnimatedPopup* popup = androidRatePopup.get()) popup->Display(false);
}

void URate::DisplayAndroidRatePopup() {
    if (UAnimatedPopup* popup = androidRatePopup.get()) popup->Display(true);
}

}  // namespace tintroll
