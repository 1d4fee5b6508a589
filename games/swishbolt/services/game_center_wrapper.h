#pragma once
// Signs the player in to the platform's game service on its first frame and opens its leaderboard.

#include "engine/core/single_instance.h"

namespace swishbolt {

class GameCenterWrapper : public engine::SingleInstance<GameCenterWrapper> {
public:
    static constexpr const char* kLeaderboard = "Main_Leaderboard";

    bool IsInitialized() const { return isInitialized_; }

    void ProcessAuthentication(bool success);
    void CALLBACK_BUTTON_ShowLeaderboard();
    void ReportScore(int score);
    void ReportScoreCallback(bool success);

    void OnCreate() override;
    void OnStart() override;

private:
    bool isInitialized_ = false;
};

}  // namespace swishbolt
