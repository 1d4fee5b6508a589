/*
 * Keeps the player's progress in static members shared by the whole game. Gems of a level are
 * gathered in a working copy: PrepareTempUserLevelData opens it, SetTempCrystal adds to it and
 * FixTempUserLevelData commits it. Until that commit, the stored level record and the gem total
 * stay as they were.
 */
#include "games/ballvornel/data/user_data_util.h"

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/time/clock.h"
#include "games/ballvornel/data/constant.h"
#include "games/ballvornel/rules/ab_test.h"

namespace ballvornel {

namespace {

bool Holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

constexpr long long kDay = 86400;

}  // namespace

// Without force the level can only rise, so a lower preference does not undo progress made in this
// run.
void UserDataUtil::Load() {
    int stored = engine::Prefs::GetInt(kLevelKey, 1);
    SetCurrentLevel(std::clamp(stored, Constant::MIN_LEVEL, Constant::MAX_LEVEL + 1), false);
}

int UserDataUtil::StoredLevel() {
    return std::clamp(engine::Prefs::GetInt(kLevelKey, 1), Constant::MIN_LEVEL, Constant::MAX_LEVEL);
}

// The level preference is not touched, so a later Load raises the level again.
void UserDataUtil::ResetAll() {
    data_ = UserData();
    achievements_.clear();
    levelData_.clear();
    tempLevelData_.reset();
    tempCrystalNum_ = 0;
}

long long UserDataUtil::UnixTimestamp() {
    using namespace std::chrono;
    return duration_cast<seconds>(engine::Clock::Now().time_since_epoch()).count();
}

void UserDataUtil::SetCurrentLevel(int level, bool force) {
    if (level > data_.currentLevel || force) data_.currentLevel = level;
}

// The best score follows additions only; SetScore leaves it alone.
void UserDataUtil::AddScore(int n) {
    data_.score += n;
    if (data_.score > data_.bestScore) data_.bestScore = data_.score;
}

long long UserDataUtil::RefreshLastAdsCompletedAt() {
    data_.lastAdsCompletedAt = UnixTimestamp();
    return data_.lastAdsCompletedAt;
}

// The base day marks the start of the streak, not the last visit. With a count of 3, nothing
// happens before 3 full days have passed, from 3 to 4 days inclusive it becomes 4, and beyond that
// the streak restarts at 1. A fresh record has base day 0, so its first call restarts it at the
// present time.
void UserDataUtil::UpdateConsecutiveDays() {
    long long now = UnixTimestamp();
    long long elapsed = now - data_.consecutiveBaseDay;
    if (elapsed > data_.consecutiveDays * kDay + kDay) {
        data_.consecutiveDays = 1;
        data_.consecutiveBaseDay = now;
    } else if (elapsed >= data_.consecutiveDays * kDay) {
        ++data_.consecutiveDays;
    }
}

void UserDataUtil::AddGotCrystal(int index) {
    if (!Holds(data_.currentGotCrystal, index)) data_.currentGotCrystal.push_back(index);
}

// Starts from the gems already stored for the level, so replaying it does not count them again.
void UserDataUtil::PrepareTempUserLevelData(int level) {
    tempCrystalNum_ = data_.crystalNum;
    auto stored = levelData_.find(level);
    tempLevelData_ = stored != levelData_.end() ? stored->second : UserLevelDataV3{level, {}};
}

void UserDataUtil::SetTempCrystal(int shapeIndex) {
    if (!tempLevelData_ || Holds(tempLevelData_->gotCrystals, shapeIndex)) return;
    tempLevelData_->gotCrystals.push_back(shapeIndex);
    ++tempCrystalNum_;
}

// Needs an open record: without one the error is logged, yet the gem total is still overwritten
// with the temporary count.
void UserDataUtil::FixTempUserLevelData() {
    SetUserLevelData(tempLevelData_ ? &*tempLevelData_ : nullptr);
    data_.crystalNum = tempCrystalNum_;
    tempLevelData_.reset();
}

const UserLevelDataV3* UserDataUtil::GetUserLevelData(int level) {
    auto stored = levelData_.find(level);
    return stored == levelData_.end() ? nullptr : &stored->second;
}

// Level 0 is refused because it marks a record that was never filled in.
void UserDataUtil::SetUserLevelData(const UserLevelDataV3* data) {
    if (!data || data->level == 0) {
        engine::Log::Error("UserLevelDataV3 is invalid");
        return;
    }
    levelData_[data->level] = *data;
}

// Without a map the level is ignored. With one, an open working record answers before the stored
// one, so gems taken in this attempt count at once.
bool UserDataUtil::HasGotCrystal(int level, int index) {
    if (!ABTest::AnyMap()) return Holds(data_.currentGotCrystal, index);
    if (tempLevelData_) return Holds(tempLevelData_->gotCrystals, index);
    const UserLevelDataV3* stored = GetUserLevelData(level);
    return stored && Holds(stored->gotCrystals, index);
}

// Asking creates the entry. Ids 1 and 41, whose table rows have no condition, start cleared. The
// reference stays valid until ResetAll.
UserAchievement& UserDataUtil::GetUserAchievement(int achievementId) {
    auto found = achievements_.find(achievementId);
    if (found != achievements_.end()) return found->second;
    bool starter = achievementId == 1 || achievementId == 41;
    return achievements_.emplace(achievementId, UserAchievement{achievementId, starter, 0}).first->second;
}

}  // namespace ballvornel
