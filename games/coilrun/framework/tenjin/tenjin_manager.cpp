/*
 * Counts game overs in the preference store and forms an event name when the new count is a listed
 * milestone.
 */
#include "games/coilrun/framework/tenjin/tenjin_manager.h"

#include <algorithm>

#include "engine/core/settings.h"
#include "games/coilrun/framework/store/stored_count.h"

namespace coilrun::TenjinKit {

int TenjinManager::GamePlayedCount() {
    return GameFramework::ReadStoredCount(gamePlayedCount_keySave);
}

void TenjinManager::OnSetUp() {
    // A key already set on the component wins over the one in the settings.
    if (apiKey.empty()) apiKey = engine::Settings::GetString(kKeySetting);
    if (apiKey_test.empty()) apiKey_test = engine::Settings::GetString(kTestKeySetting);
}

void TenjinManager::OnGameOver() {
    const int count = GameFramework::AddToStoredCount(gamePlayedCount_keySave, 1);
    // Cleared before the early return: game 10 leaves "10_games_played", and game 11 leaves it
    // empty.
    lastMilestone_.clear();
    if (std::ranges::find(gamePlayedCountToTrack, count) == gamePlayedCountToTrack.end()) return;
    lastMilestone_ = std::to_string(count) + "_games_played";
    SendEvent(lastMilestone_);
}

}  // namespace coilrun::TenjinKit
