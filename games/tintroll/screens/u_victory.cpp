/*
 * Turns the end of a level into a way onward. A win hides the listed objects, soon lets taps
 * through by setting _restartEnabled, and shows the panel now or later. Taps do not wait for the
 * panel, so on a theme with the fade a player can leave before it appears.
 */
#include "games/tintroll/screens/u_victory.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/themes/theme_data.h"
#include "helper_library/extensions/timed_routines.h"
#include "launcher/services/ads_all.h"

namespace tintroll {

void UVictory::OnStart() {
    if (WorldManager* world = WorldManager::GetInstance())
        world->OnLevelEndEvent.AddListener(*this, [this](bool victory) { OnGameEndedEvent(victory); });
}

void UVictory::OnGameEndedEvent(bool victory) {
    if (!victory) {
        object().SetActive(false);
        return;
    }
    for (const auto& o : deactivateOnVictory)
        if (engine::Object* each = o.get()) each->SetActive(false);
    // Deferred rather than set here, so a tap handled in the same frame as the win is not taken as
    // the wish to go on.
    helper::Extensions::Invoke(this, 0, [this] { _restartEnabled = true; });
    DataManager* data = DataManager::Instance();
    if (data && data->CurrentTheme()->VictoryColorAnimation)
        helper::Extensions::Invoke(this, DisplayUIDelay, [this] { DisplayVictory(); });
    else
        DisplayVictory();
}

void UVictory::DisplayVictory() {
    if (engine::Object* root = restartButtonRoot.get()) root->SetActive(true);
    WorldManager* world = WorldManager::Instance();
    if (engine::ui::Text* line = text.get(); line && world) {
        // Works on a copy, so the template keeps its placeholder. With NumHuman at 12, "Level {0}
        // completed!" becomes "Level 12 completed!"; a text without {0} is shown unchanged.
        std::string s = victoryText;
        if (const size_t at = s.find("{0}"); at != std::string::npos)
            s.replace(at, 3, std::to_string(world->LevelInfo().NumHuman));
        line->SetText(s);
    }
    // After a win the flag is normally set already by the zero-delay call; this one enables taps
    // when DisplayVictory is called on its own.
    helper::Extensions::Invoke(this, GoToNextLevelDelay, [this] { EnableGoToNextLevel(); });
}

void UVictory::OnPointerDown(engine::ui::PointerEventData&) {
    if (_restartEnabled) OnRestartSceneButtonClick();
}

void UVictory::OnRestartSceneButtonClick() {
    // One way on per win: a second tap before the scene goes would load it twice.
    if (leaving_) return;
    leaving_ = true;
    if (launcher::AdsAll* ads = launcher::AdsAll::Instance()) ads->ShowInterstitial();
    if (WorldManager* world = WorldManager::Instance()) world->LoadNextScene();
}

}  // namespace tintroll
