/*
 * Checks a map from a key to a set of values in which a key exists only as long as its set has
 * something in it. Adding creates the key, and the removing calls drop it with its last value.
 */
#include "toolkit/editorkit/multi_value_dictionary.h"

#include <string>

#include <gtest/gtest.h>

namespace EditorKit {
namespace {

using Dictionary = MultiValueDictionary<int, std::string>;
using Set = Dictionary::Set;

TEST(MultiValueDictionary, AKeyStaysOnlyWhileItsSetHoldsAValue) {
    Dictionary d;
    d.Add(1, "a");
    d.Add(1, "a");
    d.Add(1, "b");
    EXPECT_EQ(*d.GetValues(1), (Set{"a", "b"}));
    // One removal is enough although the value was added twice, because a set keeps a single copy.
    d.Remove(1, "a");
    EXPECT_TRUE(d.ContainsValue(1, "b"));
    EXPECT_FALSE(d.ContainsValue(1, "a"));
    d.Remove(1, "b");
    EXPECT_FALSE(d.contains(1));
    EXPECT_EQ(d.GetValues(1), nullptr);
    // The second argument asks for an empty set in place of null when the key is absent.
    ASSERT_NE(d.GetValues(1, true), nullptr);
    EXPECT_TRUE(d.GetValues(1, true)->empty());
    d.GetValues(1, true)->insert("stray");
    EXPECT_FALSE(d.contains(1)) << "the empty set belongs to no key";
}

TEST(MultiValueDictionary, RemovingWhatIsNotThereChangesNothing) {
    Dictionary d;
    d.Add(1, "a");
    d.Remove(2, "a");
    d.Remove(1, "z");
    d.RemoveWhere(3, [](const std::string&) { return true; });
    EXPECT_EQ(d.size(), 1u);
    EXPECT_EQ(*d.GetValues(1), (Set{"a"}));
}

TEST(MultiValueDictionary, RemoveWhereDropsTheKeyWithItsLastValue) {
    Dictionary d;
    for (const char* v : {"ab", "ac", "b"}) d.Add(1, v);
    // Two of the three values match and go in one call, while the key stays for the third.
    d.RemoveWhere(1, [](const std::string& v) { return v[0] == 'a'; });
    EXPECT_EQ(*d.GetValues(1), (Set{"b"}));
    d.RemoveWhere(1, [](const std::string&) { return true; });
    EXPECT_FALSE(d.contains(1));
}

TEST(MultiValueDictionary, TheSetOfAKeyIsTheStoredOne) {
    Dictionary d;
    d.Add(1, "a");
    // The returned pointer leads to the live set, so changes through it bypass Add and are visible
    // to later lookups.
    d.GetValues(1)->insert("b");
    EXPECT_TRUE(d.ContainsValue(1, "b"));
}

TEST(MultiValueDictionary, MergeAddsToTheSetsAlreadyThere) {
    Dictionary d;
    d.Add(1, "a");
    Dictionary other;
    other.Add(1, "b");
    other.Add(2, "c");
    d.Merge(&other);
    // Merging null is accepted and leaves the contents as they were.
    d.Merge(nullptr);
    EXPECT_EQ(*d.GetValues(1), (Set{"a", "b"}));
    EXPECT_EQ(*d.GetValues(2), (Set{"c"}));
}

}  // namespace
}  // namespace EditorKit
