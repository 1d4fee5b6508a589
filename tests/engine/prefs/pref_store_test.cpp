// Behaviour every store shares, checked on a memory store and on a file store after reopening it.

#include "engine/prefs/pref_store.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "temp_dir.h"

namespace engine {
namespace {

enum class Kind { Memory, File };

class PrefStoreTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override { store_ = Open(); }

    std::unique_ptr<PrefStore> Open() {
        // A file store always opens in the same directory, so opening again finds what the
        // previous one wrote.
        return GetParam() == Kind::Memory ? PrefStore::InMemory() : PrefStore::OpenFile(dir_.Path());
    }

    // Closes and reopens a file store so that what follows reads from disk.
    PrefStore& Reopened() {
        if (GetParam() == Kind::File) {
            // Closing first makes the old store write its pending changes before the new one reads
            // the file; assigning straight away would open the new store while the old one still
            // lived. References to the old store are dead after this. A memory store has nothing
            // to reopen and is returned as it is.
            store_.reset();
            store_ = Open();
        }
        return *store_;
    }

    // Runs the checks on the live store, then again on what the file holds.
    template <class Check>
    void BeforeAndAfterReopening(Check check) {
        // The check runs twice, on a memory store even against the same object, so it must only
        // read.
        check(*store_);
        check(Reopened());
    }

    // Declared before store_ and therefore destroyed after it: the store closes while its
    // directory still exists.
    testing::TempDir dir_;
    std::unique_ptr<PrefStore> store_;
};

TEST_P(PrefStoreTest, MissingKeysReadAsTheFallback) {
    EXPECT_EQ(store_->GetInt("absent"), 0);
    EXPECT_EQ(store_->GetInt("absent", 7), 7);
    EXPECT_EQ(store_->GetFloat("absent"), 0.0f);
    EXPECT_EQ(store_->GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(store_->GetString("absent"), "");
    EXPECT_EQ(store_->GetString("absent", "none"), "none");
    EXPECT_FALSE(store_->HasKey("absent"));
}

TEST_P(PrefStoreTest, ValuesOfEachTypeReadBack) {
    store_->SetInt("int", -42);
    store_->SetFloat("float", 0.1f);
    store_->SetString("string", "h\xC3\xA9llo");
    BeforeAndAfterReopening([](PrefStore& store) {
        // The fallbacks differ from the stored values, so a key that went missing cannot pass as a
        // match.
        EXPECT_EQ(store.GetInt("int", 1), -42);
        EXPECT_EQ(store.GetFloat("float", 1.0f), 0.1f);
        EXPECT_EQ(store.GetString("string", "x"), "h\xC3\xA9llo");
        EXPECT_TRUE(store.HasKey("int"));
    });
}

TEST_P(PrefStoreTest, AValueOfAnotherTypeReadsAsTheFallback) {
    store_->SetInt("int", 3);
    store_->SetFloat("float", 2.0f);  // whole, so a store that kept only the number would read it as 2
    // Text that looks like a number: SQLite would convert it to 12 if asked for an integer, so the
    // store has to check the type itself.
    store_->SetString("string", "12");
    BeforeAndAfterReopening([](PrefStore& store) {
        EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(store.GetString("int", "d"), "d");
        EXPECT_EQ(store.GetInt("float", -1), -1);
        EXPECT_EQ(store.GetString("float", "d"), "d");
        EXPECT_EQ(store.GetInt("string", -1), -1);
        EXPECT_EQ(store.GetFloat("string", -1.0f), -1.0f);
        EXPECT_TRUE(store.HasKey("string"));
    });
}

TEST_P(PrefStoreTest, SettingAKeyReplacesAValueOfAnotherType) {
    store_->SetInt("key", 1);
    // Puts the int on disk first, so that the string has to replace an existing row of another
    // type.
    ASSERT_TRUE(store_->Save());
    store_->SetString("key", "now text");
    PrefStore& store = Reopened();
    EXPECT_EQ(store.GetInt("key", -1), -1);
    EXPECT_EQ(store.GetString("key"), "now text");
}

TEST_P(PrefStoreTest, DeleteKeyRemovesOnlyThatKey) {
    store_->SetInt("gone", 1);
    store_->SetInt("kept", 2);
    // Commits both keys, so the deletion must reach a row in the file and not merely drop a
    // pending change.
    ASSERT_TRUE(store_->Save());
    store_->DeleteKey("gone");
    store_->DeleteKey("never-there");
    BeforeAndAfterReopening([](PrefStore& store) {
        EXPECT_FALSE(store.HasKey("gone"));
        EXPECT_EQ(store.GetInt("gone", -1), -1);
        EXPECT_EQ(store.GetInt("kept"), 2);
    });
}

// The order of changes within one frame must survive batching.
TEST_P(PrefStoreTest, ChangesInOneFrameApplyInOrder) {
    store_->SetInt("recreated", 1);
    store_->SetInt("old", 1);
    ASSERT_TRUE(store_->Save());
    // Deleted and then set, the key must end as 2; applying the deletion last would lose it.
    // "transient" is the reverse case and must leave nothing, and "twice" must keep its last
    // value.
    store_->DeleteKey("recreated");
    store_->SetInt("recreated", 2);
    store_->SetInt("transient", 1);
    store_->DeleteKey("transient");
    store_->SetInt("twice", 1);
    store_->SetInt("twice", 2);
    PrefStore& store = Reopened();
    EXPECT_EQ(store.GetInt("recreated"), 2);
    EXPECT_FALSE(store.HasKey("transient"));
    EXPECT_EQ(store.GetInt("twice"), 2);
    EXPECT_EQ(store.GetInt("old"), 1);
}

TEST_P(PrefStoreTest, DeleteAllRemovesEveryKeyButKeepsLaterWrites) {
    store_->SetInt("a", 1);
    store_->SetString("b", "x");
    ASSERT_TRUE(store_->Save());
    // Still uncommitted when DeleteAll() runs, unlike "a" and "b", so both committed and pending
    // keys must go, while the later "after" stays.
    store_->SetFloat("c", 1.0f);
    store_->DeleteAll();
    store_->SetInt("after", 3);
    BeforeAndAfterReopening([](PrefStore& store) {
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_FALSE(store.HasKey("c"));
        EXPECT_EQ(store.GetInt("after"), 3);
    });
}

TEST_P(PrefStoreTest, IntsAndFloatsRoundTripExactly) {
    const int ints[] = {0, -1, INT_MIN, INT_MAX};
    // Covers values that a detour through decimal text or a narrower range could spoil: inexact
    // fractions, negative zero, the smallest normal and subnormal numbers, both extremes, 2^24 and
    // the infinities.
    const float floats[] = {0.1f,
                            1.0f / 3.0f,
                            -0.0f,
                            FLT_MIN,
                            std::numeric_limits<float>::denorm_min(),
                            FLT_MAX,
                            -FLT_MAX,
                            16777216.0f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (size_t i = 0; i < std::size(ints); ++i) store_->SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) store_->SetFloat("f" + std::to_string(i), floats[i]);
    PrefStore& store = Reopened();
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store.GetInt("i" + std::to_string(i), 5), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) {
        float read = store.GetFloat("f" + std::to_string(i), 5.0f);
        // Compares bits because -0.0f == 0.0f holds, so a lost sign would pass an ordinary
        // comparison.
        EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(floats[i])) << "value " << floats[i];
    }
}

TEST_P(PrefStoreTest, NaNIsRefusedAndTheOldValueKept) {
    store_->SetFloat("f", 1.5f);
    LogCapture log;
    // "f" already has a value, which must survive the refusal; "fresh" has none and must not come
    // into being.
    store_->SetFloat("f", std::nanf(""));
    store_->SetFloat("fresh", std::nanf(""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NaN"));
    PrefStore& store = Reopened();
    EXPECT_EQ(store.GetFloat("f"), 1.5f);
    EXPECT_FALSE(store.HasKey("fresh"));
}

// Keys reach the store from outside input, so none of them may act as SQL or get altered.
TEST_P(PrefStoreTest, KeysAndValuesAreStoredLiterally) {
    // Quotes, statement fragments, a parameter marker, wildcards, the empty key, surrounding
    // blanks, multi-byte text and a very long key. The one with a zero byte is given its length, 3
    // + 1 + 6 = 10, or it would end at "nul".
    const std::string texts[] = {
        "'",
        "\"",
        "'; DROP TABLE prefs; --",
        "x' OR '1'='1",
        "\"); DELETE FROM prefs; --",
        "?1",
        "%_*",
        "",
        " padded ",
        "line\nbreak\ttab",
        "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87 \xE6\x97\xA5\xE6\x9C\xAC",
        std::string("nul\0inside", 10),
        std::string(10000, 'k'),
    };
    // Each value contains its own key, so the same bytes are tested on both sides and a mix-up
    // between keys shows.
    for (const std::string& text : texts) store_->SetString(text, "v:" + text);
    store_->SetInt("probe", 1);
    PrefStore& store = Reopened();
    for (const std::string& text : texts) {
        EXPECT_TRUE(store.HasKey(text)) << text;
        EXPECT_EQ(store.GetString(text), "v:" + text);
    }
    EXPECT_EQ(store.GetInt("probe"), 1);
    // These keys would exist if a text had been cut short, "x" at its quote or "nul" at its zero
    // byte.
    EXPECT_FALSE(store.HasKey("x"));
    EXPECT_FALSE(store.HasKey("nul"));
}

TEST_P(PrefStoreTest, DumpListsEveryKeySortedWithItsType) {
    EXPECT_EQ(store_->Dump(), "");
    // Inserted out of order, so the sorted output cannot be mere insertion order.
    store_->SetString("b", "two words");
    store_->SetInt("a", -3);
    store_->SetFloat("c", 0.1f);
    // Tabs separate the fields and newlines the entries, so both must come out escaped, and the
    // backslash too, to keep the escapes unambiguous.
    store_->SetString("d\tkey", "tab\there\nline\\");
    const std::string expected =
        "a\tint\t-3\n"
        "b\tstring\ttwo words\n"
        "c\tfloat\t0.1\n"
        "d\\tkey\tstring\ttab\\there\\nline\\\\\n";
    // Checked first with the changes still unsaved, then on what the file gives back.
    EXPECT_EQ(store_->Dump(), expected);
    EXPECT_EQ(Reopened().Dump(), expected);
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefStoreTest, ::testing::Values(Kind::Memory, Kind::File),
                         [](const auto& info) { return info.param == Kind::Memory ? "Memory" : "File"; });

}  // namespace
}  // namespace engine
