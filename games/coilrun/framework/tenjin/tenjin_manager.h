#pragma once
// Where the scene would talk to an install-attribution service: it counts the games played on this
// install (every game over, continued plays included; "TenjinManager_GamePlayedCount") and names the
// milestones of gamePlayedCountToTrack ("10_games_played"). Nothing is sent anywhere: the service's
// operations are empty. The keys come from settings (empty unless a build sets them) and are never
// written to the log.

#include <string>
#include <vector>

#include "games/coilrun/framework/game/game_behaviour.h"

namespace coilrun::TenjinKit {

class TenjinManager : public GameFramework::GameBehaviour {
public:
    static constexpr const char* gamePlayedCount_keySave = "TenjinManager_GamePlayedCount";

    // Settings read when the manager is made: kKeySetting and kTestKeySetting, empty by default.
    static constexpr const char* kKeySetting = "coilrun.attribution.key";
    static constexpr const char* kTestKeySetting = "coilrun.attribution.test_key";

    std::string apiKey;
    bool useTestKey = false;
    std::string apiKey_test;
    std::vector<int> gamePlayedCountToTrack{2, 10, 100, 1000};

    const std::string& ApiKey() const { return useTestKey ? apiKey_test : apiKey; }
    static int GamePlayedCount();
    // The milestone name formed at the last game over, empty when it was none.
    const std::string& LastMilestone() const { return lastMilestone_; }

    void SendEvent(const std::string& /*name*/) {}
    void Connect() {}
    void OnAdClicked(const std::string& /*adUnitId*/) {}
    void OnInterstitialClicked(const std::string& /*adUnitId*/) {}
    void OnApplicationPause(bool /*paused*/) override {}

protected:
    void OnSetUp() override;
    void OnGameOver() override;
    void OnBegin() override {}
    void OnBeginEnd() override {}

private:
    std::string lastMilestone_;
};

}  // namespace coilrun::TenjinKit
