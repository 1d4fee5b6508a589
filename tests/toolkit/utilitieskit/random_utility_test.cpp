/*
 * Exercises shuffling through one shared generator, which the tests reseed to make runs
 * repeatable. The list and the index belong to the caller and are changed in place by each draw,
 * so the checks follow both across several passes. An index outside the list and an empty list are
 * covered as well.
 */
#include "toolkit/utilitieskit/random_utility.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace UtilitiesKit {
namespace {

TEST(RandomUtility, AShuffleIsAPermutationAndTheSameSeedGivesTheSameOne) {
    std::vector<int> first(20), second(20);
    for (int i = 0; i < 20; ++i) first[i] = second[i] = i;
    RandomUtility::Rng().Seed(11);
    RandomUtility::Shuffle(first);
    // Seeding again restarts the sequence; without it the second shuffle would carry on from where
    // the first left the generator.
    RandomUtility::Rng().Seed(11);
    RandomUtility::Shuffle(second);
    EXPECT_EQ(first, second);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i);

    std::vector<int> one{5};
    RandomUtility::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(RandomUtility, NextShuffledGivesEveryElementOncePerPass) {
    RandomUtility::Rng().Seed(3);
    std::vector<std::string> list{"a", "b", "c"};
    int index = 0;
    for (int pass = 0; pass < 4; ++pass) {
        // The order is copied before drawing because the third draw of a pass already reshuffles
        // the list. The first pass expects a, b, c as given: index 0 is in range, so nothing is
        // shuffled beforehand.
        std::vector<std::string> order = list;
        std::vector<std::string> seen;
        for (int i = 0; i < 3; ++i) seen.push_back(RandomUtility::NextShuffled(list, index));
        EXPECT_EQ(seen, order) << "a pass walks the order it was shuffled into";
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_EQ(index, 0) << "the end of a pass reshuffles at once";
    }

    int outside = 7;
    RandomUtility::ShuffleAndRepeatIfIndexOutOfRange(list, outside);
    EXPECT_EQ(outside, 0);
    // 2 is the last valid index of three, so neither the index nor the order may change, whereas 7
    // restarts at 0.
    int inside = 2;
    std::vector<std::string> before = list;
    RandomUtility::ShuffleAndRepeatIfIndexOutOfRange(list, inside);
    EXPECT_EQ(inside, 2);
    EXPECT_EQ(list, before);
}

TEST(RandomUtility, AnEmptyListGivesADefaultElement) {
    engine::LogCapture log;
    std::vector<int> empty;
    int index = 0;
    EXPECT_EQ(RandomUtility::NextShuffled(empty, index), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "empty list"));
}

}  // namespace
}  // namespace UtilitiesKit
