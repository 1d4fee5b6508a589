// Random picks, the coin flip, Swap and Shuffle: one draw per pick, and Shuffle's documented draws.

#include "helper_library/extensions/random_picks.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "helper_library/extensions/list_chores.h"

namespace helper {
namespace {

using engine::LogLevel;
namespace Ext = Extensions;

// A generator that answers the draws it is given and records the bounds it was asked for.
struct ScriptedRandom {
    // Tests brace in the answers alone, and asked starts empty through its own initializer.
    std::vector<int> answers;
    std::vector<int> asked{};
    int Next(int min, int max) {
        EXPECT_EQ(min, 0);
        asked.push_back(max);
        // The bound was pushed just before, so the first call reads index 0. A draw beyond the
        // script makes at() throw, which fails the test instead of inventing an answer.
        return answers.at(asked.size() - 1);
    }
};

TEST(RandomPicksTest, NextBoolIsOneDrawBelowAHundredSplitAtFifty) {
    // The answers sit on both sides of the split and at both ends of the range: 0 and 49 give
    // false, 50 and 99 give true.
    ScriptedRandom random{{49, 50, 0, 99}};
    EXPECT_FALSE(Ext::NextBool(random));
    EXPECT_TRUE(Ext::NextBool(random));
    EXPECT_FALSE(Ext::NextBool(random));
    EXPECT_TRUE(Ext::NextBool(random));
    EXPECT_EQ(random.asked, (std::vector<int>{100, 100, 100, 100}));
}

TEST(RandomPicksTest, APickIsTheElementAtOneDrawBelowTheCount) {
    // Draw 2 of a list of three is its last element, "c", and draw 0 of an array of four is 10.
    // The recorded bounds, 3 and 4, show that each pick draws once and takes its bound from the
    // collection's size.
    ScriptedRandom random{{2, 0}};
    const std::vector<std::string> list{"a", "b", "c"};
    EXPECT_EQ(Ext::GetRandomElement(list, random), "c");
    const int array[] = {10, 20, 30, 40};
    EXPECT_EQ(Ext::GetRandomElement(array, random), 10);
    EXPECT_EQ(random.asked, (std::vector<int>{3, 4}));
}

TEST(RandomPicksTest, ASeededGeneratorGivesTheSamePicksForTheSameSeed) {
    const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Each call builds its own generator, so equal seeds start the same sequence again and nothing
    // carries over between calls.
    auto picks = [&](uint32_t seed) {
        engine::SeededRandom random(seed);
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) out.push_back(Ext::GetRandomElement(list, random));
        return out;
    };
    EXPECT_EQ(picks(7), picks(7));
    EXPECT_NE(picks(7), picks(8));

    engine::Random::Seed(3);
    const int first = Ext::GetRandomElement(list);
    // The first pick has moved the host generator on, so it must be seeded again before the same
    // pick can come back.
    engine::Random::Seed(3);
    EXPECT_EQ(Ext::GetRandomElement(list), first) << "the host generator's picks replay too";
}

TEST(RandomPicksTest, ADictionaryGivesAKeyValuePairAndOneEntryIsAlwaysIt) {
    const std::map<std::string, int> one{{"only", 1}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Ext::GetRandomElement(one), (std::pair<const std::string, int>{"only", 1}));
    // A std::map iterates in key order, so draw 1 is the second key, "b".
    ScriptedRandom random{{1}};
    const std::map<std::string, int> two{{"a", 1}, {"b", 2}};
    EXPECT_EQ(Ext::GetRandomElement(two, random).first, "b") << "counted in the dictionary's own order";
}

TEST(RandomPicksTest, AnEmptyCollectionIsLoggedTakesNoDrawAndGivesNone) {
    engine::LogCapture log;
    ScriptedRandom random{};
    // The result for an empty collection is the element type's zero value: a null pointer here and
    // 0 for the int vector below. Each of the two calls logs one error.
    const std::vector<const char*> empty;
    EXPECT_EQ(Ext::GetRandomElement(empty, random), nullptr);
    EXPECT_EQ(Ext::GetRandomElement(std::vector<int>{}), 0);
    EXPECT_TRUE(random.asked.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(ListChoresTest, SwapExchangesTwoElementsAndRefusesAnIndexOutsideTheList) {
    engine::LogCapture log;
    std::vector<int> list{1, 2, 3};
    Ext::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    // Index 3 is one past the end, -1 is below the start, and an empty list has no index 0. Each
    // refused call logs one error and leaves the list as it was.
    Ext::Swap(list, 1, 3);
    Ext::Swap(list, -1, 0);
    std::vector<int> empty;
    Ext::Swap(empty, 0, 0);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

// Whether following position -> element from 0 visits every position before coming back.
bool IsOneCycle(const std::vector<int>& permutation) {
    // The permutation must not be empty, since position 0 is read at once. For {1, 0, 2} the walk
    // is back at 0 after two steps, and 2 is not 3, so it is not one cycle. The bound in the
    // loop's condition ends walks that never return to 0.
    size_t steps = 0;
    int at = 0;
    do {
        at = permutation[at];
        ++steps;
    } while (at != 0 && steps <= permutation.size());
    return steps == permutation.size();
}

TEST(ListChoresTest, ShuffleLeavesNoElementInItsPlaceAndFollowsTheHostGenerator) {
    for (uint32_t seed = 0; seed < 50; ++seed) {
        engine::Random::Seed(seed);
        std::vector<int> two{0, 1};
        Ext::Shuffle(two);
        // Two elements have just one order with neither in place, and three have the two rotations
        // checked below, so the outcome can be listed for any seed. For eight the cycle check
        // takes over, and it also rules out an element left in place.
        EXPECT_EQ(two, (std::vector<int>{1, 0}));
        std::vector<int> three{0, 1, 2};
        Ext::Shuffle(three);
        EXPECT_TRUE(three == (std::vector<int>{1, 2, 0}) || three == (std::vector<int>{2, 0, 1}));
        std::vector<int> eight{0, 1, 2, 3, 4, 5, 6, 7};
        Ext::Shuffle(eight);
        EXPECT_TRUE(IsOneCycle(eight)) << "seed " << seed;
    }
    // Its draws are k below n for n = count - 1 down to 1, on the host generator.
    engine::Random::Seed(11);
    std::vector<int> shuffled{0, 1, 2, 3, 4};
    Ext::Shuffle(shuffled);
    // Seeding again replays the draws that Shuffle consumed, so the loop below must ask for them
    // with the same bounds and in the same order.
    engine::Random::Seed(11);
    std::vector<int> expected{0, 1, 2, 3, 4};
    // Since k is below n, position n is never swapped with itself, and that is what makes the
    // result a single cycle. With five elements the bounds are 4, 3, 2 and 1, and the last draw
    // can only be 0.
    for (int n = 4; n > 0; --n) std::swap(expected[engine::Random::Range(0, n)], expected[n]);
    EXPECT_EQ(shuffled, expected);

    // With count - 1 at 0 or -1 there is nothing to swap, so a single element stays and an empty
    // list is accepted.
    std::vector<int> one{5}, none;
    Ext::Shuffle(one);
    Ext::Shuffle(none);
    EXPECT_EQ(one, (std::vector<int>{5}));
}

}  // namespace
}  // namespace helper
