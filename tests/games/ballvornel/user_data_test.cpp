/*
 * Exercises the player's saved progress and the achievements worked out from it: score, level, day
 * streak, gems and play count. The data is static, so the fixture resets it, swaps in an in-memory
 * preference store and stops the clock before each test. Tests then set counters or move the clock
 * and read the result back. Gems follow a fixed order: prepare a temporary record, collect into
 * it, then commit it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/time/clock.h"
#include "games/ballvornel/data/achievement_util.h"
#include "games/ballvornel/data/user_data_util.h"

namespace ballvornel {
namespace {

// The moment at which each test's clock starts. The streak test counts hours from it, and the
// achievement test expects it as the time stamp.
constexpr long long kT = 1'700'000'000;
constexpr long long kHour = 3600;

class UserDataTest : public testing::Test {
protected:
    UserDataTest() {
        UserDataUtil::ResetAll();
        engine::Prefs::Use(engine::PrefStore::InMemory());
        At(kT);
    }
    // The clock is shared by the whole process, so it goes back to system time and later tests do
    // not inherit a frozen one.
    ~UserDataTest() override { engine::Clock::UseSystem(); }
    static void At(long long seconds) {
        engine::Clock::Set(std::chrono::system_clock::time_point(std::chrono::seconds(seconds)));
    }
};

TEST_F(UserDataTest, TheClockIsSixtyFourBit) {
    // Cut to 32 bits, this count would come back as 705,032,704.
    At(5'000'000'000);  // beyond a 32-bit count of seconds
    EXPECT_EQ(UserDataUtil::UnixTimestamp(), 5'000'000'000);
}

TEST_F(UserDataTest, ScoreRaisesTheBestAndResetKeepsIt) {
    // The score goes 9, 9, 10 and the best follows it. The reset clears only the running score.
    UserDataUtil::SetScore(9);
    UserDataUtil::AddScore(0);
    UserDataUtil::AddScore(1);
    EXPECT_EQ(UserDataUtil::GetScore(), 10);
    EXPECT_EQ(UserDataUtil::GetBestScore(), 10);
    UserDataUtil::ResetScore();
    EXPECT_EQ(UserDataUtil::GetScore(), 0);
    EXPECT_EQ(UserDataUtil::GetBestScore(), 10);
}

TEST_F(UserDataTest, TheReachedLevelOnlyGrowsAndLoadTakesTheStoredLevel) {
    // With false as second argument a lower level is ignored, so 5 leaves 9 in place. With true,
    // further down, the level drops from 14 to 3.
    UserDataUtil::SetCurrentLevel(9, false);
    UserDataUtil::SetCurrentLevel(5, false);
    EXPECT_EQ(UserDataUtil::GetCurrentLevel(), 9);
    // A level counts as cleared once a higher one is reached; the reached level itself does not.
    EXPECT_TRUE(UserDataUtil::IsCleared(8));
    EXPECT_FALSE(UserDataUtil::IsCleared(9));
    // The store is written behind the utility's back, so the 14 can only arrive through Load().
    engine::Prefs::SetInt(UserDataUtil::kLevelKey, 14);
    UserDataUtil::Load();
    EXPECT_EQ(UserDataUtil::GetCurrentLevel(), 14);
    UserDataUtil::SetCurrentLevel(3, true);
    EXPECT_EQ(UserDataUtil::GetCurrentLevel(), 3);
}

TEST_F(UserDataTest, TheDayStreakCountsWholeDaysFromItsStart) {
    UserDataUtil::UpdateConsecutiveDays();  // the first try of a run starts a streak
    EXPECT_EQ(UserDataUtil::GetConsecutiveDays(), 1);
    struct Try {
        long long hours;
        int days;
    };
    // The rows build on each other and must stay in order. Hours are counted from the start of the
    // streak: 23 is still day one, 24 and 30 are day two, 48 is day three. At 97 four whole days
    // have passed, so day four was missed and the count restarts at 1.
    for (Try t : {Try{23, 1}, Try{24, 2}, Try{30, 2}, Try{48, 3}, Try{97, 1}}) {
        At(kT + t.hours * kHour);
        UserDataUtil::UpdateConsecutiveDays();
        EXPECT_EQ(UserDataUtil::GetConsecutiveDays(), t.days) << "at +" << t.hours << " h";
    }
    // The restart moved the base: a day later counts two again.
    At(kT + (97 + 24) * kHour);
    UserDataUtil::UpdateConsecutiveDays();
    EXPECT_EQ(UserDataUtil::GetConsecutiveDays(), 2);
}

TEST_F(UserDataTest, GemsOfAClearedTryAreRecordedOnceAndLostTriesCountNothing) {
    UserDataUtil::PrepareTempUserLevelData(12);
    UserDataUtil::SetTempCrystal(0);
    UserDataUtil::SetTempCrystal(2);
    // Taking the same gem twice in one try adds one entry, so the total after the commit is 2.
    UserDataUtil::SetTempCrystal(2);
    UserDataUtil::FixTempUserLevelData();
    ASSERT_NE(UserDataUtil::GetUserLevelData(12), nullptr);
    EXPECT_EQ(UserDataUtil::GetUserLevelData(12)->gotCrystals, (std::vector<int>{0, 2}));
    EXPECT_EQ(UserDataUtil::GetCrystalNum(), 2);

    UserDataUtil::PrepareTempUserLevelData(12);  // a try that dies
    UserDataUtil::SetTempCrystal(1);
    // The temporary record starts as a copy of the committed one: two gems already held plus the
    // new one make 3. As it is never committed, the next prepare drops back to 2.
    EXPECT_EQ(UserDataUtil::GetTempCrystalNum(), 3);
    UserDataUtil::PrepareTempUserLevelData(12);  // the retry opens a fresh copy
    EXPECT_EQ(UserDataUtil::GetTempCrystalNum(), 2);
    // Gem 0 is already held and is not added again. Gem 1 goes to the end, so the list keeps the
    // order of collecting: 0, 2, 1.
    UserDataUtil::SetTempCrystal(0);
    UserDataUtil::SetTempCrystal(1);
    UserDataUtil::FixTempUserLevelData();
    EXPECT_EQ(UserDataUtil::GetUserLevelData(12)->gotCrystals, (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(UserDataUtil::GetCrystalNum(), 3);
    EXPECT_TRUE(UserDataUtil::HasGotCrystal(12, 1));
    EXPECT_FALSE(UserDataUtil::HasGotCrystal(13, 1));
}

TEST_F(UserDataTest, AGemAfterTheRecordWasCommittedIsIgnored) {
    UserDataUtil::PrepareTempUserLevelData(3);
    UserDataUtil::FixTempUserLevelData();
    // The commit closes the temporary record. Until another prepare there is nothing to collect
    // into, and the gem is dropped.
    UserDataUtil::SetTempCrystal(4);
    EXPECT_EQ(UserDataUtil::GetTempCrystalNum(), 0);
    EXPECT_FALSE(UserDataUtil::HasGotCrystal(3, 4));
}

TEST_F(UserDataTest, AnInvalidLevelRecordIsLoggedAndNotStored) {
    // The capture has to exist before the calls whose messages it counts. Level 0 and a null
    // record are each refused with one error.
    engine::LogCapture log;
    UserLevelDataV3 zero{0, {1}};
    UserDataUtil::SetUserLevelData(&zero);
    UserDataUtil::SetUserLevelData(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("UserLevelDataV3 is invalid"));
    EXPECT_EQ(UserDataUtil::GetUserLevelData(0), nullptr);
}

TEST_F(UserDataTest, TheStartingBallAndEnvironmentStartCleared) {
    EXPECT_TRUE(UserDataUtil::GetUserAchievement(41).bClear);
    EXPECT_TRUE(UserDataUtil::GetUserAchievement(1).bClear);
    EXPECT_FALSE(UserDataUtil::GetUserAchievement(42).bClear);
    UserDataUtil::SetEnvironmentId(3);
    // Asking for environment 3 has no effect here; the id stays at 1.
    EXPECT_EQ(UserDataUtil::GetEnvironmentId(), 1);
}

TEST_F(UserDataTest, ThreePlaysClearTheFirstPlayAchievementAndMarkItNew) {
    for (int i = 0; i < 3; ++i) UserDataUtil::IncrementPlayCount();
    std::vector<Constant::AchievementData> cleared = AchievementUtil::UpdateAchievement();
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0].id, 21);
    EXPECT_EQ(cleared[0].itemId, 111);
    EXPECT_EQ(UserDataUtil::GetLastAchievementAt(), kT);
    EXPECT_TRUE(AchievementUtil::HasNew());
    // A cleared achievement is returned by one update only, so a second call gives an empty list.
    // The new mark does not depend on that and stays set.
    EXPECT_TRUE(AchievementUtil::UpdateAchievement().empty());
    EXPECT_TRUE(AchievementUtil::HasNew());
}

TEST_F(UserDataTest, FifteenGemsClearTwoAchievementsInTableOrder) {
    // One update can clear several achievements at once. Id 11 asks for 5 gems, and 15 are enough
    // for 12 as well, so both come back together.
    UserDataUtil::SetCrystalNum(15);
    std::vector<Constant::AchievementData> cleared = AchievementUtil::UpdateAchievement();
    ASSERT_EQ(cleared.size(), 2u);
    EXPECT_EQ(cleared[0].id, 11);
    EXPECT_EQ(cleared[1].id, 12);
}

TEST_F(UserDataTest, AchievementWordsAndProgress) {
    engine::LogCapture log;
    UserDataUtil::SetCrystalNum(12);
    // Achievement 13 needs 30 gems: 12 / 30 is 0.4. With 45 the ratio would be 1.5, and the rate
    // stops at 1.
    EXPECT_FLOAT_EQ(AchievementUtil::GetProgressRate(13), 0.4f);
    UserDataUtil::SetCrystalNum(45);
    EXPECT_FLOAT_EQ(AchievementUtil::GetProgressRate(13), 1.0f);
    EXPECT_EQ(AchievementUtil::GetDescription(33), "Play 7 days in a row");
    EXPECT_EQ(AchievementUtil::GetDescription(11), "Pick up 5 gems");
    for (int i = 0; i < 37; ++i) UserDataUtil::IncrementPlayCount();
    EXPECT_EQ(AchievementUtil::GetProgress(24), "37/100");
    // An unknown id gives empty text and a rate of 0, so callers need no check of their own before
    // asking.
    EXPECT_EQ(AchievementUtil::GetDescription(99), "");
    EXPECT_EQ(AchievementUtil::GetProgressRate(99), 0);
    // Achievement 1 has no condition to test, so it cannot be cleared by progress, and asking logs
    // an error.
    EXPECT_FALSE(AchievementUtil::CanClear(1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid Achievement condition None."));
}

}  // namespace
}  // namespace ballvornel
