#pragma once
// Where the scene's interstitial opportunities come from; each tells the AdsManager, when the scene
// has one, at its moment. Which placements the scene holds decides when ads may come.

#include "games/coilrun/framework/game/game_behaviour.h"

namespace coilrun::GameFramework::Ads {

// At every game over.
class InterstitialPlacementAtGameOver : public GameBehaviour {
protected:
    void OnGameOver() override;
};

}  // namespace coilrun::GameFramework::Ads

namespace coilrun::GameFramework::SimpleGame::Ads {

// At every confirmed game over (no continue, or the offer turned down or run out).
class InterstitialPlacementOnGameOverConfirmed : public engine::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

private:
    int token_ = 0;
};

}  // namespace coilrun::GameFramework::SimpleGame::Ads

namespace coilrun::RateKit::Ads {

// After every rate opportunity, asked or not.
class InterstitialPlacementAfterRateOpportunity : public engine::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

private:
    int token_ = 0;
};

}  // namespace coilrun::RateKit::Ads
