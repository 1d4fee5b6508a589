#pragma once
// The player data of the game, held in memory for the run of the app. Load, Save and SaveLevel store
// nothing: only the level preference (kept by the play logic) outlives the process.

#include <map>
#include <optional>

#include "games/ballvornel/data/user_data.h"

namespace ballvornel {

class UserDataUtil {
public:
    static constexpr const char* kLevelKey = "levelballvornel";

    // Raises the reached level to the stored level preference, so the map and the next button agree
    // with where play resumes. The preference holds the level after the last one cleared, so it is
    // read as a reached level of 1 to one past the last level.
    static void Load();
    // The level play resumes at: the stored preference, 1 to the last level. A tampered or stale
    // value never starts a level that does not exist.
    static int StoredLevel();
    static void Save() {}
    static void SaveLevel() {}
    static void ResetAll();

    // Whole seconds since 1970 UTC, from the engine clock (settable in tests).
    static long long UnixTimestamp();

    static int GetCurrentLevel() { return data_.currentLevel; }
    static void SetCurrentLevel(int level, bool force);
    // True when the level is below the reached level (it has been cleared).
    static bool IsCleared(int level) { return level < data_.currentLevel; }

    static int GetScore() { return data_.score; }
    static void AddScore(int n);
    static void ResetScore() { data_.score = 0; }
    static void SetScore(int score) { data_.score = score; }
    static int GetBestScore() { return data_.bestScore; }

    static int GetLossesNum() { return data_.lossesNum; }
    static void IncrementLossesNum() { ++data_.lossesNum; }
    static void ResetLossesNum() { data_.lossesNum = 0; }
    static long long GetLastAdsCompletedAt() { return data_.lastAdsCompletedAt; }
    static long long RefreshLastAdsCompletedAt();
    static int GetPlayCount() { return data_.playCount; }
    static void IncrementPlayCount() { ++data_.playCount; }
    static void UpdateConsecutiveDays();
    static int GetConsecutiveDays() { return data_.consecutiveDays; }
    static long long GetShopCheckedAt() { return data_.shopCheckedAt; }
    static void UpdateShopCheckedAt() { data_.shopCheckedAt = UnixTimestamp(); }
    static long long GetLastAchievementAt() { return data_.lastAchievementAt; }
    static void UpdateLastAchievementAt() { data_.lastAchievementAt = UnixTimestamp(); }

    static int GetPlayerId() { return data_.playerId; }
    static void SetPlayerId(int id) { data_.playerId = id; }
    static void SetEnvironmentId(int id) { data_.environmentId = id; }
    // The default environment, whatever is stored.
    static int GetEnvironmentId() { return 1; }

    static int GetCrystalNum() { return data_.crystalNum; }
    static void SetCrystalNum(int n) { data_.crystalNum = n; }
    static void AddGotCrystal(int index);
    static void ClearCurrentGotCrystal() { data_.currentGotCrystal.clear(); }
    static void PrepareTempUserLevelData(int level);
    // Counts a gem of the open working record once; without a record (after a clear committed it)
    // nothing happens.
    static void SetTempCrystal(int shapeIndex);
    static int GetTempCrystalNum() { return tempCrystalNum_; }
    static void FixTempUserLevelData();
    static const UserLevelDataV3* GetUserLevelData(int level);
    static void SetUserLevelData(const UserLevelDataV3* data);
    static bool HasGotCrystal(int level, int index);

    static UserAchievement& GetUserAchievement(int achievementId);

    static const UserData& Data() { return data_; }

private:
    static inline UserData data_;
    static inline std::map<int, UserAchievement> achievements_;
    static inline std::map<int, UserLevelDataV3> levelData_;
    static inline std::optional<UserLevelDataV3> tempLevelData_;
    static inline int tempCrystalNum_ = 0;
};

}  // namespace ballvornel
