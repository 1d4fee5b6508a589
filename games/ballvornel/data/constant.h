#pragma once
// Fixed numbers and tables of the game: achievements, pattern colours and the older design's trophies.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "games/ballvornel/rules/level_info.h"

namespace ballvornel::Constant {

enum class PlayMode { Swipe = 0, Gyro = 1 };
enum class AchievementCondition { None = 0, PickupXGems = 1, PlayXGames = 2, PlayXDays = 3, Score = 4 };
enum class AchievementRewardType { Player = 0, Environment = 1 };

struct AchievementData {
    int id;
    AchievementRewardType rewardType;
    int itemId;
    AchievementCondition condition;
    int param1;
};

struct TrophyRecord {
    int normal, hard, expert;
};

inline constexpr int FIX_WIDTH = 640;
inline constexpr int FIX_HEIGHT = 1136;
inline constexpr int MIN_LEVEL = 1;
inline constexpr int MAX_LEVEL = 999;
inline constexpr int MAX_LEVEL_MAP = 250;
inline constexpr int INITIAL_BALL_NUM = 15;
inline constexpr int RECOVERY_SECONDS = 120;
inline constexpr int UNLOCK_SECONDS = 600;
inline constexpr int RESET_BALL_SECONDS = 7200;
inline constexpr int NOTIFICATION_SECONDS = 86400;
inline constexpr int MAX_ELAPSED_TIME = 99999;
inline constexpr int DEFAULT_ENVIRONMENT_ID = 1;
inline const glm::vec3 INIT_PLAYER_POS{0, 0.4f, 0};

const std::vector<AchievementData>& GetAchievementDataList();
// The environment rows of the list in use, in table order.
std::vector<AchievementData> GetEnvironmentDataList();
const AchievementData* GetAchievementData(int id);
// Pattern and environment colours; unknown names give #3F646F. Answers are cached.
engine::Color GetColor(const std::string& materialType);

int GetLevelId(int level, Difficulty difficulty);
std::string GetDifficultyName(Difficulty difficulty);
int GetTrophyRecord(int level, Difficulty difficulty);

}  // namespace ballvornel::Constant
