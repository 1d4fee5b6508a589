/*
 * Turns three different moments into the same report to the AdsManager. Game over arrives through
 * the GameBehaviour callback; the other two are event listeners, whose token is kept from OnCreate
 * so that OnDestroy can remove them.
 */
#include "games/coilrun/framework/ads/interstitial_placements.h"

#include "games/coilrun/framework/ads/ads_manager.h"
#include "games/coilrun/framework/rate/snake_rate_manager.h"
#include "games/coilrun/framework/simple_game/continue_manager.h"

namespace coilrun {
namespace {

// Without a manager the moment is lost, not saved up for later.
void Opportunity() {
    if (AdsKit::AdsManager* ads = AdsKit::AdsManager::Instance()) ads->NotifyInterstitialPlacementOpportunity();
}

}  // namespace

void GameFramework::Ads::InterstitialPlacementAtGameOver::OnGameOver() {
    Opportunity();
}

void GameFramework::SimpleGame::Ads::InterstitialPlacementOnGameOverConfirmed::OnCreate() {
    token_ = ContinueManager::onGameOverConfirmed.AddListener(*this, Opportunity);
}

// The event belongs to the class, not to this component, so the listener has to be taken off here.
void GameFramework::SimpleGame::Ads::InterstitialPlacementOnGameOverConfirmed::OnDestroy() {
    ContinueManager::onGameOverConfirmed.RemoveListener(token_);
}

void RateKit::Ads::InterstitialPlacementAfterRateOpportunity::OnCreate() {
    token_ = SnakeRateManager::afterRateOpportunity.AddListener(*this, Opportunity);
}

void RateKit::Ads::InterstitialPlacementAfterRateOpportunity::OnDestroy() {
    SnakeRateManager::afterRateOpportunity.RemoveListener(token_);
}

}  // namespace coilrun
