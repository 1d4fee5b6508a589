/*
 * Signs in to the platform's game service at start and keeps the outcome in one flag. Opening the
 * leaderboard and reporting a score both do nothing until that flag is set.
 */
#include "games/swishbolt/services/game_center_wrapper.h"

#include "engine/core/log.h"
#include "engine/platform/game_services.h"

namespace swishbolt {

void GameCenterWrapper::OnCreate() {
    ClaimInstance(engine::kNewestWins);
}

void GameCenterWrapper::OnStart() {
    // The reply may come after this component is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<GameCenterWrapper> self(this);
    engine::GameServices::SignIn([self](bool success) {
        if (GameCenterWrapper* w = self.get()) w->ProcessAuthentication(success);
    });
}

void GameCenterWrapper::ProcessAuthentication(bool success) {
    if (success)
        isInitialized_ = true;
    else
        engine::Log::Error("Failed to authenticate");
}

void GameCenterWrapper::CALLBACK_BUTTON_ShowLeaderboard() {
    if (isInitialized_) engine::GameServices::ShowLeaderboard(kLeaderboard);
}

void GameCenterWrapper::ReportScore(int score) {
    // A score reported before sign-in succeeds is dropped, not queued.
    if (!isInitialized_) return;
    engine::Ref<GameCenterWrapper> self(this);
    engine::GameServices::ReportScore(static_cast<long long>(score), kLeaderboard, [self](bool success) {
        if (GameCenterWrapper* w = self.get()) w->ReportScoreCallback(success);
    });
}

void GameCenterWrapper::ReportScoreCallback(bool success) {
    engine::Log::Info(success ? "Score submission successful" : "Score submission failed");
}

}  // namespace swishbolt
