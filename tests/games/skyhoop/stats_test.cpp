// Statistics and stored scores: the run's score and streaks, the lifetime keys, the four menu scores.

#include "games/skyhoop/data/stats.h"

#include <limits>

#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/data/data.h"
#include "games/skyhoop/data/device.h"
#include "games/skyhoop/data/score.h"
#include "skyhoop_world.h"

namespace skyhoop::test {
namespace {

// Each test calls Open itself, not a SetUp, so a test can put stored values in the prefs before
// the components that read them exist.
class StatsTest : public SkyhoopWorld {
protected:
    // Data is added before Stats and the score button last. The raw pointers only borrow the
    // components, which belong to the objects made here.
    void Open() {
        Make("SYSTEM_OBJECT1")->AddComponent<Data>();
        stats = Make("SYSTEM_OBJEC2")->AddComponent<Stats>();
        scores = Make("GameCenter")->AddComponent<GameCenterButton>();
    }
    Stats* stats = nullptr;
    GameCenterButton* scores = nullptr;
};

// The number given to PassHoop is what the pass adds to the score: 2, 3, 1, 2 gives running totals
// of 2, 5, 6, 8. A 1 is a touched hoop and ends the swish streak, so the best streak stays at 2
// although three of the four passes were swishes.
TEST_F(StatsTest, SwishSwishTouchedSwishScores2568) {
    Open();
    Neuron::NewGame(nullptr);
    std::vector<int> seen;
    for (int swish : {2, 3, 1, 2}) {
        Neuron::PassHoop(swish);
        seen.push_back(stats->GetScore());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 5, 6, 8}));
    EXPECT_EQ(stats->GetMultiplicator(), 2);
    EXPECT_EQ(stats->GetLastHighestSwishStreak(), 2);
    EXPECT_EQ(stats->GetLastHoopsPassed(), 4);
    EXPECT_EQ(stats->GetLastSwishes(), 3);
}

// A game over that can still be continued leaves the scores unwritten; the final one writes them.
// The run earns 25 points against a stored best of 40, so the best stays and only the last score
// changes.
TEST_F(StatsTest, AnEndlessRunEndsWithTheBestKeptAndTheLastWritten) {
    engine::Prefs::SetInt("Best Score", 40);
    Open();
    Neuron::NewGame(nullptr);
    for (int k = 0; k < 25; ++k) Neuron::PassHoop(1);
    Neuron::GameOver(GameOverType::CanContinue);
    EXPECT_FALSE(engine::Prefs::HasKey("Last Score")) << "scores wait for the end for good";
    Neuron::GameOver(GameOverType::Fail);
    EXPECT_EQ(engine::Prefs::GetInt("Best Score"), 40);
    EXPECT_EQ(engine::Prefs::GetInt("Last Score"), 25);
    EXPECT_EQ(scores->GetScore("Best Score"), 40);
    EXPECT_EQ(scores->GetScore("Highest Hoop Streak"), 25);
    // An unknown score name throws, where a known score that has never been stored reads as 0.
    EXPECT_THROW(scores->GetScore("Worst Score"), std::out_of_range);
}

TEST_F(StatsTest, AFirstRunStoresBothScoresFromNothing) {
    Open();
    EXPECT_EQ(scores->GetScore("Best Score"), 0);
    EXPECT_EQ(scores->GetScore("Last Score"), 0);
    Neuron::NewGame(nullptr);
    Neuron::PassHoop(2);
    Neuron::GameOver(GameOverType::Fail);
    EXPECT_EQ(engine::Prefs::GetInt("Best Score"), 2);
    EXPECT_EQ(engine::Prefs::GetInt("Last Score"), 2);
}

// Seconds spent on the game over screen must not count as play. Two seconds of play are closed at
// the first game over, the three that follow add nothing, and after the continue one more second
// is added, which makes about three in all.
TEST_F(StatsTest, TimePlayedIsClosedAtTheFirstGameOverOfADeath) {
    Open();
    Neuron::NewGame(nullptr);
    RunSeconds(2);
    Neuron::GameOver(GameOverType::CanContinue);
    float once = stats->GetTimePlayed();
    EXPECT_NEAR(once, 2, 0.05f);
    RunSeconds(3);
    Neuron::GameOver(GameOverType::Fail);
    EXPECT_FLOAT_EQ(stats->GetTimePlayed(), once);
    Neuron::Continue();
    RunSeconds(1);
    Neuron::GameOver(GameOverType::Fail);
    EXPECT_NEAR(stats->GetTimePlayed(), once + 1, 0.05f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Time Played"), stats->GetTimePlayed());
}

// With 120 hoops stored and no endless total, set-up copies the 120 into the endless key. The two
// passes then bring both totals to 122 at the game over.
TEST_F(StatsTest, LifetimeKeysAreStoredAtGameOverAndCountersAtSetUp) {
    engine::Prefs::SetInt("Total Hoops Passed", 120);
    Open();
    EXPECT_EQ(engine::Prefs::GetInt("Total Hoops In Endless"), 120);
    Neuron::NewGame(nullptr);
    Neuron::PassHoop(1);
    Neuron::PassHoop(2);
    Neuron::GameOver(GameOverType::Fail);
    EXPECT_EQ(engine::Prefs::GetInt("Games Played"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("Total Hoops Passed"), 122);
    EXPECT_EQ(engine::Prefs::GetInt("Total Hoops In Endless"), 122);
    EXPECT_EQ(engine::Prefs::GetInt("Total Swishes"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("Best Swish Count"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("Best Non Swish Streak"), 1);
    Neuron::Continue();
    // The second chance is stored as soon as the continue happens, without waiting for another
    // game over.
    EXPECT_EQ(engine::Prefs::GetInt("Second Chances"), 1);
}

// One more increment on a counter at the largest int would overflow, so the counters have to stay
// at the limit.
TEST_F(StatsTest, LifetimeCountersAtTheIntLimitStayThere) {
    constexpr int kMax = std::numeric_limits<int>::max();
    const char* counters[] = {"Games Played",  "Challenges Played",      "Total Hoops Passed",
                              "Total Swishes", "Total Hoops In Endless", "Second Chances"};
    for (const char* key : counters) engine::Prefs::SetInt(key, kMax);
    Open();
    auto* challenge = Make("95")->AddComponent<Challenge>();
    challenge->AddHoop({});
    // The first run is endless and the second a challenge, so that the counters of both kinds of
    // run are pushed. The cast is needed because a braced list in a range-for must hold a single
    // type.
    for (Challenge* run : {static_cast<Challenge*>(nullptr), challenge}) {
        Neuron::NewGame(run);
        Neuron::PassHoop(2);
        Neuron::PassHoop(1);
        Neuron::GameOver(GameOverType::CanContinue);
        Neuron::Continue();
        Neuron::GameOver(GameOverType::Fail);
    }
    for (const char* key : counters) EXPECT_EQ(engine::Prefs::GetInt(key), kMax) << key;
    EXPECT_EQ(stats->GetGamesPlayed(), kMax) << "still past the challenge badge's threshold";
}

// The two keys set first differ from the game's own "Best Score" only in case or spacing, so a
// reset that matched names loosely would lose them.
TEST_F(StatsTest, ResetDeletesOnlyTheGamesOwnKeys) {
    engine::Prefs::SetInt("best", 7);
    engine::Prefs::SetInt("BestScore", 9);
    Open();
    Neuron::NewGame(nullptr);
    Neuron::PassHoop(2);
    Neuron::GameOver(GameOverType::Fail);
    Data::Reset();
    for (const char* key : {"Best Score", "Last Score", "Games Played", "Total Hoops Passed", "Time Played"})
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
    EXPECT_EQ(engine::Prefs::GetInt("best"), 7);
    EXPECT_EQ(engine::Prefs::GetInt("BestScore"), 9);
}

// Only a stored 1 loads as true: the 2 gives false even though the default passed is true. The
// default counts only when the key is absent.
TEST_F(StatsTest, BooleansAreStoredAsOneAndZero) {
    Data::SaveBool("Audio On", true);
    EXPECT_EQ(engine::Prefs::GetInt("Audio On"), 1);
    EXPECT_TRUE(Data::LoadBool("Audio On", false));
    engine::Prefs::SetInt("Audio On", 2);
    EXPECT_FALSE(Data::LoadBool("Audio On", true));
    EXPECT_TRUE(Data::LoadBool("Absent", true));
}

// Missing digits read as zero, so "#F" becomes F0 00 00, which is a red of 240 / 255. Upper and
// lower case mix freely, and alpha is 1 throughout.
TEST(UtilityTest, HexColours) {
    struct Case {
        const char* hex;
        engine::Color expected;
    };
    const std::vector<Case> cases{
        {"#ff8000", {1, 128 / 255.0f, 0, 1}},
        {"#F", {240 / 255.0f, 0, 0, 1}},
        {"#00FFaa", {0, 1, 170 / 255.0f, 1}},
    };
    for (const Case& c : cases) {
        engine::Color got = Utility::HexToColor(c.hex);
        EXPECT_FLOAT_EQ(got.r, c.expected.r) << c.hex;
        EXPECT_FLOAT_EQ(got.g, c.expected.g) << c.hex;
        EXPECT_FLOAT_EQ(got.b, c.expected.b) << c.hex;
        EXPECT_FLOAT_EQ(got.a, 1) << c.hex;
    }
}

}  // namespace
}  // namespace skyhoop::test
