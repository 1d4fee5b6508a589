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

// The languages of the game's texts; nothing selects one yet.
struct LanguageInfo {
    const char* systemLanguage;
    int index;
    const char* code;
    const char* name;
};

inline constexpr LanguageInfo LANGUAGES[] = {
    {"English", 0, "en", "English"},
    {"Japanese", 1, "ja", "日本語"},
    {"ChineseSimplified", 2, "sc", "簡體中文 "},
    {"ChineseTraditional", 3, "tc", "繁體中文"},
    {"Korean", 4, "ko", "한국어 "},
};

// A row of a leaderboard; the player's own row is marked.
struct LeaderboardScore {
    int rank = 0;
    int score = 0;
    std::string name;
    bool bPlayer = false;
};

}  // namespace ballvornel
