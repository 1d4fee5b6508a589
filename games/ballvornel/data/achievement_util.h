#pragma once
// Applies the achievement table to the player data and words it for the screens.

#include <string>
#include <vector>

#include "games/ballvornel/data/constant.h"

namespace ballvornel::AchievementUtil {

// Marks every row whose condition is now met; returns those rows in table order.
std::vector<Constant::AchievementData> UpdateAchievement();
bool CanClear(int achievementId);
bool IsCleared(int achievementId);
bool HasNew();
std::string GetDescription(int achievementId);
std::string GetProgress(int achievementId);
float GetProgressRate(int achievementId);

}  // namespace ballvornel::AchievementUtil

namespace ballvornel::UtilLot {

// A weighted pick among the keys; 0 for no entries or no positive total. `roll` draws in [0, sum).
int Draw(const std::vector<std::pair<int, int>>& targets);
int Draw(const std::vector<std::pair<int, int>>& targets, int roll);

}  // namespace ballvornel::UtilLot
