// Points and combos: awards by the table of hits times the level's number, the best that only
// rises, a loss that clears the total, praise texts and the cashing of a combo.

#include <gtest/gtest.h>

#include <vector>

#include "tintroll_fixture.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "games/tintroll/points/combo_manager.h"
#include "games/tintroll/points/game_points_manager.h"
#include "games/tintroll/points/u_perfect.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/run/world_manager.h"

namespace tintroll::test {
namespace {

using Type = GamePointsManager::EGamePointsType;

class PointsTest : public TintrollTest {
protected:
    // Level 5: every award is five times its base.
    PointsTest() : TintrollTest(Setup{.level = 4}) {}

    // Looked up on each call, so that a level loaded anew does not leave a test with the old
    // instance.
    GamePointsManager& Points() { return *GamePointsManager::Instance(); }
    ComboManager& Combo() { return *ComboManager::Instance(); }
};

TEST_F(PointsTest, HitsAwardByTheTableTimesTheLevel) {
    struct Hit {
        bool fire, fever;
        int points;
        Type type;
        int counter;
    };
    // The last column is the counter after the hit. The first two hits in a row pay 1, the next 2,
    // 3 and 4, all times 5; fire pays 10 * 5 = 50 and sets the counter back to 0, so the count
    // starts over. Fever pays 20 * 5 = 100 and lets it run on, from 3 to 4.
    const std::vector<Hit> hits = {
        {false, false, 5, Type::Simple, 1}, {false, false, 5, Type::Simple, 2}, {false, false, 10, Type::Combo, 3},
        {false, false, 15, Type::Combo, 4}, {false, false, 20, Type::Combo, 5}, {true, false, 50, Type::Fever, 0},
        {false, false, 5, Type::Simple, 1}, {false, false, 5, Type::Simple, 2}, {false, false, 10, Type::Combo, 3},
        {false, true, 100, Type::Fever, 4},
    };
    std::vector<std::pair<int, Type>> awards;
    Points().OnGamePointsChangedEvent.AddListener([&](int n, Type t) { awards.emplace_back(n, t); });
    int total = 0;
    for (const Hit& h : hits) {
        Combo().OnGoodHit(h.fire, h.fever);
        total += h.points;
        // Calling back() on an empty vector is undefined, so the test stops here if no award came.
        ASSERT_FALSE(awards.empty());
        EXPECT_EQ(awards.back().first, h.points);
        EXPECT_EQ(awards.back().second, h.type);
        EXPECT_EQ(Combo().ComboArrows(), h.counter);
    }
    // The awards add up to 225, and the manager, the account and the display must agree on it.
    EXPECT_EQ(Points().ActualGamePoints(), total);
    EXPECT_EQ(Account().ActualGamePoints().Value(), total);
    EXPECT_EQ(TextOf("Canvas/SafeArea/Points/Total"), std::to_string(total));
}

// AddPoints takes the 30 as it is, without the factor of the level. After the loss the total
// restarts at 0, so the 10 added later stay below the best of 30.
TEST_F(PointsTest, TheBestFollowsTheTotalUpAndALossClearsOnlyTheTotal) {
    Points().AddPoints(30, Type::Simple);
    EXPECT_EQ(Points().BestGamePoints(), 30);
    World().FailGame();
    EXPECT_EQ(Points().ActualGamePoints(), 0);
    EXPECT_EQ(Points().BestGamePoints(), 30);
    EXPECT_EQ(TextOf("Canvas/SafeArea/Points/Total"), "30") << "a lost level freezes the display";
    Points().AddPoints(10, Type::Simple);
    EXPECT_EQ(Points().BestGamePoints(), 30);
}

// The 12 must outlive the reload, so that the new level starts from it instead of 0.
TEST_F(PointsTest, AWinCarriesTheTotalIntoTheNextLevel) {
    Points().AddPoints(12, Type::Combo);
    World().WinGame();
    Reload();
    EXPECT_EQ(GamePointsManager::Instance()->ActualGamePoints(), 12);
    EXPECT_EQ(TextOf("Canvas/SafeArea/Points/Total"), "12");
}

TEST_F(PointsTest, EachAwardFloatsUpAndIsGoneTenSecondsLater) {
    Combo().OnGoodHit(false, false);
    Step();
    engine::Object* awards = Find("Canvas/SafeArea/Awards");
    ASSERT_EQ(awards->transform().ChildCount(), 1);
    EXPECT_EQ(awards->transform().GetChild(0)->object().GetComponent<engine::ui::Text>()->GetText(), "+5");
    // The extra tenth makes sure the frame that ends the ten seconds has run.
    RunSeconds(10.1f);
    EXPECT_EQ(awards->transform().ChildCount(), 0);
}

// Cashing with the counter at 0 raises no event. After four hits the event carries 4 and the
// counter drops to 0; after the win the same call raises nothing and the counter keeps its 1.
TEST_F(PointsTest, ACombosCashingRaisesItsLengthOnceAndOnlyWhileTheLevelRuns) {
    std::vector<int> cashed;
    Combo().arrowComboEvent.AddListener([&](int n) { cashed.push_back(n); });
    Combo().OnFeverFire();
    EXPECT_TRUE(cashed.empty()) << "nothing to cash";
    for (int i = 0; i < 4; ++i) Combo().OnGoodHit(false, false);
    Combo().OnFeverFire();
    EXPECT_EQ(cashed, std::vector<int>{4});
    EXPECT_EQ(Combo().ComboArrows(), 0);
    Combo().OnGoodHit(false, false);
    World().WinGame();
    Combo().OnFeverFire();
    EXPECT_EQ(cashed.size(), 1u);
    EXPECT_EQ(Combo().ComboArrows(), 1);
}

// A length of 2 earns no text. From 9 on the number shown is one above the length, so 9 gives x10
// and 12 gives x13.
TEST(Praise, TextsByTheComboLength) {
    UPerfect praise;
    const std::pair<int, const char*> cases[] = {{2, ""},          {3, "COOL!"},     {4, "GREAT!"},
                                                 {5, "WOW!"},      {6, "NICE!"},     {7, "AMAZING!"},
                                                 {8, "FANTASTIC!"}, {9, "x10 OMG!"}, {12, "x13 OMG!"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(praise.MessageFor(n), text) << n;
}

}  // namespace
}  // namespace tintroll::test
