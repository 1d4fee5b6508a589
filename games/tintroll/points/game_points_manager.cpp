/*
 * Keeps the point totals in the player account and tells listeners of each change. The account is
 * written before the event is raised, so a listener that reads ActualGamePoints back gets the new
 * total. Awards come in through AddPoints; the clearing after a loss comes from the world's end
 * event, hooked during set-up.
 */
#include "games/tintroll/points/game_points_manager.h"

#include "engine/core/math.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/run/world_manager.h"

namespace tintroll {

void GamePointsManager::OnSetUp() {
    _playerAccount = PlayerAccount::GetOrCreateInstance();
    if (WorldManager* world = WorldManager::GetInstance())
        world->OnLevelEndEvent.AddListener(*this, [this](bool victory) { OnLevelEnd(victory); });
}

int GamePointsManager::ActualGamePoints() const {
    const PlayerAccount* account = _playerAccount.get();
    return account ? account->ActualGamePoints().Value() : 0;
}

int GamePointsManager::BestGamePoints() const {
    const PlayerAccount* account = _playerAccount.get();
    return account ? account->BestGamePoints().Value() : 0;
}

void GamePointsManager::AddPoints(int addPoints, EGamePointsType pointsType) {
    if (PlayerAccount* account = _playerAccount.get()) {
        // Saturating, so a total near the int limit stays there instead of wrapping to a negative
        // number.
        const int total = engine::SaturatingAdd(account->ActualGamePoints().Value(), addPoints);
        account->ActualGamePoints().SetValue(total);
        // With a total of 40 and a best of 50, adding 5 leaves the best at 50, while adding 15
        // lifts it to 55.
        if (account->BestGamePoints().Value() < total) account->BestGamePoints().SetValue(total);
    }
    OnGamePointsChangedEvent.Invoke(addPoints, pointsType);
}

void GamePointsManager::OnLevelEnd(bool victory) {
    if (victory) return;
    if (PlayerAccount* account = _playerAccount.get()) account->ActualGamePoints().SetValue(0);
    OnGamePointsChangedEvent.Invoke(0, EGamePointsType::None);
}

}  // namespace tintroll
