/*
 * Compares counters in the player data with the thresholds in the achievement table. One lookup
 * rejects missing rows and rows without a condition, and the check, the texts and the progress
 * figures all go through it. Clearing is a lasting mark on the player's state, set only by the
 * update pass, which also stamps the time that the "new" test compares with the last shop check.
 * The weighted draw at the end is independent of all this.
 */
#include "games/ballvornel/data/achievement_util.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "games/ballvornel/data/user_data_util.h"

namespace ballvornel::AchievementUtil {

namespace {

using Constant::AchievementCondition;

constexpr const char* kInvalidCondition = "Invalid Achievement condition None.";

// The player's current figure for a condition; one without a counter here counts as 0.
int ValueOf(AchievementCondition condition) {
    const UserData& data = UserDataUtil::Data();
    switch (condition) {
        case AchievementCondition::PickupXGems:
            return data.crystalNum;
        case AchievementCondition::PlayXGames:
            return data.playCount;
        case AchievementCondition::PlayXDays:
            return data.consecutiveDays;
        case AchievementCondition::Score:
            return data.bestScore;
        default:
            return 0;
    }
}

// The row, or none when it is missing or has no condition (the latter logged).
const Constant::AchievementData* Checked(int id) {
    const Constant::AchievementData* row = Constant::GetAchievementData(id);
    if (row && row->condition == AchievementCondition::None) {
        engine::Log::Error(kInvalidCondition);
        return nullptr;
    }
    return row;
}

// The format must contain "{0}", three characters long; without it the replace would throw. "Score
// {0}" with 50 gives "Score 50".
std::string Fill(std::string format, int value) {
    return format.replace(format.find("{0}"), 3, std::to_string(value));
}

}  // namespace

bool CanClear(int achievementId) {
    const Constant::AchievementData* row = Checked(achievementId);
    // Reaching the threshold exactly is enough; a rejected row can't be cleared.
    return row && ValueOf(row->condition) >= row->param1;
}

std::vector<Constant::AchievementData> UpdateAchievement() {
    std::vector<Constant::AchievementData> cleared;
    for (const Constant::AchievementData& row : Constant::GetAchievementDataList()) {
        UserAchievement& state = UserDataUtil::GetUserAchievement(row.id);
        // A row already marked is skipped, so it is returned once and keeps its first timestamp,
        // even if the counter drops later.
        if (state.bClear || !CanClear(row.id)) continue;
        state.bClear = true;
        state.clearedAt = UserDataUtil::UnixTimestamp();
        cleared.push_back(row);
    }
    // Stamped only when something was cleared, or every pass would make HasNew report news.
    if (!cleared.empty()) UserDataUtil::UpdateLastAchievementAt();
    return cleared;
}

bool IsCleared(int achievementId) {
    return UserDataUtil::GetUserAchievement(achievementId).bClear;
}

bool HasNew() {
    // Strictly later, so equal times count as already seen.
    return UserDataUtil::GetLastAchievementAt() > UserDataUtil::GetShopCheckedAt();
}

std::string GetDescription(int achievementId) {
    const Constant::AchievementData* row = Checked(achievementId);
    if (!row) return {};
    switch (row->condition) {
        case AchievementCondition::PickupXGems:
            return Fill("Pick up {0} gems", row->param1);
        case AchievementCondition::PlayXGames:
            return Fill("Play {0} games", row->param1);
        case AchievementCondition::PlayXDays:
            return Fill("Play {0} days in a row", row->param1);
        // None was filtered out above, so this is the wording for Score.
        default:
            return Fill("Score {0}", row->param1);
    }
}

std::string GetProgress(int achievementId) {
    const Constant::AchievementData* row = Checked(achievementId);
    if (!row) return {};
    // The figure is not capped, so it may read "12/10", whereas the rate below stops at 1.
    return std::to_string(ValueOf(row->condition)) + "/" + std::to_string(row->param1);
}

float GetProgressRate(int achievementId) {
    const Constant::AchievementData* row = Checked(achievementId);
    if (!row) return 0;
    return std::clamp(static_cast<float>(ValueOf(row->condition)) / static_cast<float>(row->param1), 0.0f,
                      1.0f);
}

}  // namespace ballvornel::AchievementUtil

namespace ballvornel::UtilLot {

// Walks the running total and takes the first key whose total exceeds the roll. With weights 50,
// 30 and 20, a roll of 49 takes the first and 50 the second. An entry of weight 0 is not picked,
// and a roll at or past the sum gives 0.
int Draw(const std::vector<std::pair<int, int>>& targets, int roll) {
    int total = 0;
    for (const auto& [key, weight] : targets) {
        total += weight;
        if (roll < total) return key;
    }
    return 0;
}

int Draw(const std::vector<std::pair<int, int>>& targets) {
    int sum = 0;
    for (const auto& entry : targets) sum += entry.second;
    // Leaves before the random call, which needs a range that is not empty.
    if (targets.empty() || sum <= 0) return 0;
    return Draw(targets, engine::Random::Range(0, sum));
}

}  // namespace ballvornel::UtilLot
