/*
 * Checks that the static Prefs calls act on whichever PrefStore was last installed with Use, and
 * that an empty memory store takes over when there is none. The installed store is shared by the
 * whole process, so the fixture drops it before and after each test.
 */
#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "temp_dir.h"

namespace engine {
namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Use(nullptr); }
    void TearDown() override { Prefs::Use(nullptr); }
};

TEST_F(PrefsTest, WithoutAStoreAnEmptyMemoryStoreIsInstalledSilently) {
    LogCapture log;
    EXPECT_FALSE(Prefs::HasKey("score"));
    Prefs::SetInt("score", 5);
    EXPECT_EQ(Prefs::GetInt("score"), 5);
    EXPECT_TRUE(Prefs::Current().File().empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PrefsTest, CallsReachTheInstalledStore) {
    auto owned = PrefStore::InMemory();
    // Use takes ownership, so this raw pointer stays valid only while the store is installed.
    PrefStore* store = owned.get();
    store->SetInt("preset", 1);
    Prefs::Use(std::move(owned));
    EXPECT_EQ(&Prefs::Current(), store);
    EXPECT_EQ(Prefs::GetInt("preset"), 1);

    Prefs::SetInt("i", 2);
    Prefs::SetFloat("f", 0.5f);
    Prefs::SetString("s", "text");
    EXPECT_EQ(store->GetInt("i"), 2);
    EXPECT_EQ(Prefs::GetFloat("f"), 0.5f);
    EXPECT_EQ(Prefs::GetString("s"), "text");
    // "i" holds an int, and reading it as a string gives the fallback, not "2".
    EXPECT_EQ(Prefs::GetString("i", "fallback"), "fallback");
    EXPECT_EQ(Prefs::Dump(), store->Dump());

    Prefs::DeleteKey("i");
    EXPECT_FALSE(store->HasKey("i"));
    Prefs::DeleteAll();
    EXPECT_EQ(store->Dump(), "");
    EXPECT_TRUE(Prefs::Save());
}

TEST_F(PrefsTest, ReplacingAStoreSavesThePreviousOne) {
    testing::TempDir dir;
    Prefs::Use(PrefStore::OpenFile(dir.Path()));
    Prefs::SetInt("best", 9);
    Prefs::Use(PrefStore::InMemory());
    EXPECT_FALSE(Prefs::HasKey("best"));
    // Nothing here calls Save, so the 9 read back through a second store on the same directory was
    // written when Use replaced the first.
    EXPECT_EQ(PrefStore::OpenFile(dir.Path())->GetInt("best"), 9);
}

TEST_F(PrefsTest, CommitFrameWritesThroughTheFacade) {
    testing::TempDir dir;
    Prefs::Use(PrefStore::OpenFile(dir.Path()));
    Prefs::SetInt("best", 4);
    Prefs::CommitFrame();
    EXPECT_EQ(PrefStore::OpenFile(dir.Path())->GetInt("best"), 4);
}

TEST_F(PrefsTest, UninstallingLeavesAnEmptyStoreBehind) {
    Prefs::SetInt("score", 5);
    Prefs::Use(nullptr);
    EXPECT_FALSE(Prefs::HasKey("score"));
}

}  // namespace
}  // namespace engine
