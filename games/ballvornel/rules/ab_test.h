#pragma once
// The game's variant switches: fixed answers, callable from anywhere at any time. Each alternative in the
// code names the switch that governs it; only the answers below run in this build.

#include <string>

#include "engine/core/single_instance.h"

namespace ballvornel {

class ABTest : public engine::SingleInstance<ABTest> {
public:
    static constexpr bool IsDebugOldLevel() { return false; }
    static constexpr bool IsChangeEveryLevel() { return true; }
    static constexpr bool IsNewScoreLogic() { return false; }
    static constexpr bool IsNewSkin() { return false; }
    static constexpr bool IsMoreBgPatterns() { return false; }
    static constexpr bool IsPositiveDeath() { return true; }
    static constexpr bool IsMap2Enabled() { return true; }
    static constexpr bool IsMapEnabled() { return false; }
    static constexpr bool IsIntrAdsFreq1() { return false; }
    static constexpr bool IsIntrAdsFreq2() { return false; }
    static constexpr bool IsOverviewOfLevelEnabled() { return false; }
    static constexpr bool IsFlagAndGoalShinyEnabled() { return false; }
    // Off; only a test turns the endless column on, to play the alternative it selects.
    static bool IsContinuousLevelEnabled() { return continuousLevelForTests_; }
    static void ForceContinuousLevelForTests(bool on) { continuousLevelForTests_ = on; }
    // "A map switch is on".
    static constexpr bool AnyMap() { return IsMapEnabled() || IsMap2Enabled(); }

    // Stored for debug panels; no switch reads them.
    static void SetDebugSetting(const std::string& setting) { debugSetting_ = setting; }
    static void SetDebugOldLevel(bool on) { debugOldLevel_ = on; }
    static const std::string& DebugSetting() { return debugSetting_; }
    static bool DebugOldLevel() { return debugOldLevel_; }

    void OnStart() override { ClaimInstance(engine::kNewestWins); }

private:
    static inline std::string debugSetting_;
    static inline bool debugOldLevel_ = false;
    static inline bool continuousLevelForTests_ = false;
};

}  // namespace ballvornel
