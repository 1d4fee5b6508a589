#pragma once
// The running point total and the best beside it, both in the profile: points are added by kind
// (simple, combo, fever), the best follows the total up and never down, and a lost level clears
// the total (a won one carries it on). One per level scene.

#include "engine/core/ref.h"
#include "helper_library/events/template_event.h"
#include "helper_library/singletons/component_singleton.h"

namespace tintroll {

class PlayerAccount;

class GamePointsManager : public helper::ComponentSingleton<GamePointsManager> {
public:
    enum class EGamePointsType { Simple = 0, Combo = 1, Fever = 2, None = 3 };

    // The points just added (0 when cleared) and their kind.
    helper::TemplateEvent<int, EGamePointsType> OnGamePointsChangedEvent;

    int ActualGamePoints() const;
    int BestGamePoints() const;

    void AddPoints(int addPoints, EGamePointsType pointsType);
    void OnLevelEnd(bool victory);

protected:
    void OnSetUp() override;

private:
    engine::Ref<PlayerAccount> _playerAccount;
};

}  // namespace tintroll
