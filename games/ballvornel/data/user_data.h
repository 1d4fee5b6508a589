#pragma once
// The player record and its nested records. Only the fields the game reads are kept; the older design's
// fields were never read.

#include <string>
#include <vector>

namespace ballvornel {

struct UserLevelDataV3 {
    int level = 0;
    std::vector<int> gotCrystals;
};

struct UserAchievement {
    int achievementId = 0;
    bool bClear = false;
    long long clearedAt = 0;
};

struct UserData {
    int currentLevel = 1;
    int crystalNum = 0;
    std::vector<int> currentGotCrystal;
    int lossesNum = 0;
    long long lastAdsCompletedAt = 0;
    int score = 0;
    int playerId = 1;
    int playCount = 0;
    int consecutiveDays = 1;
    long long consecutiveBaseDay = 0;
    long long shopCheckedAt = 0;
    long long lastAchievementAt = 0;
    int bestScore = 0;
    int environmentId = 1;
};

}  // namespace ballvornel
