/*
 * Builds a replay player whose click and ad events are passed on to the UI buttons and the
 * launcher's ad pump.
 */
#include "app/replay_input.h"

#include "engine/core/log.h"
#include "engine/ui/click_button.h"
#include "launcher/services/ads_pump.h"

namespace app {

std::unique_ptr<engine::ReplayPlayer> AppReplayPlayer(engine::Replay replay) {
    auto player = std::make_unique<engine::ReplayPlayer>(std::move(replay));
    player->SetClickHandler([](const std::string& target) {
        // A click that finds no button is logged and the replay goes on.
        if (!engine::ui::ClickButtonByPath(target))
            engine::Log::Warning("Replay: no active button '" + target + "'");
    });
    player->SetAdHandler([](const std::string& word) { launcher::AdsPump::Script(word); });
    return player;
}

}  // namespace app
