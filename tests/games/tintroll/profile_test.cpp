// The stored player profile: its keys and defaults, write-through, hostile stored values, and the
// value kinds no key of the game uses yet.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "tintroll_fixture.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/profile/data_storage.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/profile/stored_values.h"

namespace tintroll::test {
namespace {

using namespace std::chrono;

// The fixture has already launched a level before the body runs, so these are the defaults as they
// stand after a launch. That is why the theme id reads "plain" here, while
// ResetBringsBackTheDefaultsButTheThemesMarker expects something else after a reset.
TEST_F(TintrollTest, AFreshProfileHasTheFirstLaunchDefaults) {
    const PlayerAccount& a = Account();
    EXPECT_EQ(a.CurrentLevel().Value(), 0);
    EXPECT_EQ(a.CurrentLevelNumHuman(), 1);
    EXPECT_EQ(a.ActualGamePoints().Value(), 0);
    EXPECT_EQ(a.BestGamePoints().Value(), 0);
    EXPECT_TRUE(a.IsSfxOn().Value());
    EXPECT_TRUE(a.IsVibroOn().Value());
    EXPECT_FALSE(a.IsDarkModeOn().Value());
    EXPECT_FALSE(a.IsAndroidRated().Value());
    EXPECT_FALSE(a.AppsflyerWaitLaunchPerformed().Value());
    EXPECT_TRUE(a.ThemesAttentionMarkerDisplay().Value());
    EXPECT_EQ(a.StoredThemeId().Value(), "plain") << "the level run stored the default theme at once";
    const std::string holder = PlayerAccount::Instance()->object().Name();
    // Searching backwards from position 0 can match at index 0 alone, so this is a starts-with
    // test.
    EXPECT_EQ(holder.rfind("(singleton) ", 0), 0u) << holder;
    EXPECT_TRUE(holder.ends_with("PlayerAccount")) << holder;
}

TEST_F(TintrollTest, EachValueIsWrittenToItsKeyAtOnceAndOnlyWhenItChanges) {
    // One row per key: the setter call to make and the integer the store must then hold. The
    // lambdas capture nothing, which is what lets them convert to plain function pointers.
    struct Key {
        const char* key;
        void (*change)(PlayerAccount&);
        int stored;
    };
    // The strings are the stored names and do not all match the accessors: ActualGamePoints lives
    // under "TotalScoreLevel", and ThemesAttentionMarkerDisplay under
    // "ThemesAttentionMarkerDisplayed". Changing one would orphan the values players already have.
    // Booleans are stored as the integers 0 and 1.
    const Key keys[] = {
        {"CurrentLevel", [](PlayerAccount& a) { a.CurrentLevel().SetValue(12); }, 12},
        {"TotalScoreLevel", [](PlayerAccount& a) { a.ActualGamePoints().SetValue(340); }, 340},
        {"BestGamePoints", [](PlayerAccount& a) { a.BestGamePoints().SetValue(900); }, 900},
        {"IsSfxOn", [](PlayerAccount& a) { a.IsSfxOn().SetValue(false); }, 0},
        {"IsVibroOn", [](PlayerAccount& a) { a.IsVibroOn().SetValue(false); }, 0},
        {"IsDarkModeOn", [](PlayerAccount& a) { a.IsDarkModeOn().SetValue(true); }, 1},
        {"IsAndroidRated", [](PlayerAccount& a) { a.IsAndroidRated().SetValue(true); }, 1},
        {"AppsflyerWaitLaunchPerformed", [](PlayerAccount& a) { a.AppsflyerWaitLaunchPerformed().SetValue(true); }, 1},
        {"ThemesAttentionMarkerDisplayed", [](PlayerAccount& a) { a.ThemesAttentionMarkerDisplay().SetValue(false); }, 0},
    };
    for (const Key& k : keys) {
        // Before the change the key may be absent; if it is present, it must already hold the
        // target number.
        EXPECT_FALSE(engine::Prefs::HasKey(k.key) && k.stored != engine::Prefs::GetInt(k.key)) << k.key;
        k.change(Account());
        // The fallback of -1 matches no expected value in the table, so a key that was never
        // written fails instead of passing as 0.
        EXPECT_EQ(engine::Prefs::GetInt(k.key, -1), k.stored) << k.key;
    }
    Account().StoredThemeId().SetValue("disco");
    EXPECT_EQ(engine::Prefs::GetString("StoredThemeId"), "disco");
}

// Vibration is on by default, so setting true is no change. The key staying absent also shows that
// a default is held in memory without being written; it takes the flip to false to raise the
// event.
TEST_F(TintrollTest, SettingTheValueAlreadyHeldRaisesNothingAndWritesNothing) {
    int changes = 0;
    Account().IsVibroOn().OnValueChangedEvent.AddListener([&] { ++changes; });
    Account().IsVibroOn().SetValue(true);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(engine::Prefs::HasKey("IsVibroOn"));
    Account().IsVibroOn().SetValue(false);
    EXPECT_EQ(changes, 1);
}

// The themes marker is the exception: once cleared it stays cleared, so a reset does not bring the
// badge back.
TEST_F(TintrollTest, ResetBringsBackTheDefaultsButTheThemesMarker) {
    Account().CurrentLevel().SetValue(30);
    Account().ThemesAttentionMarkerDisplay().SetValue(false);
    Account().IsDarkModeOn().SetValue(true);
    Account().Reset();
    EXPECT_EQ(Account().CurrentLevel().Value(), 0);
    EXPECT_EQ(Account().StoredThemeId().Value(), "");
    EXPECT_FALSE(Account().IsDarkModeOn().Value());
    EXPECT_FALSE(Account().ThemesAttentionMarkerDisplay().Value());
    // Reset writes the default into the store. Had it deleted the key, the fallback of -1 would
    // come back here.
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevel", -1), 0);
}

TEST_F(TintrollTest, AWonLevelIsInTheStoreAtOnceAndTheStoreIsFlushedAtTheNextSceneLoad) {
    World().WinGame();
    // Read before any reload, so the win itself must have written the value.
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevel"), 1);
    int saves = 0;
    // Counts scene loads, with the account given as the listener's owner; the single Reload below
    // must raise the event once.
    engine::SceneManager::AddLoadedListener(Account(), [&](engine::Scene&, engine::LoadMode) { ++saves; });
    Reload();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Account().CurrentLevel().Value(), 1) << "the account outlives the scene without reading again";
}

// No fixture here: the test installs its own in-memory store first, so the values below land there
// and not in a store left by another test.
TEST(HostileStoredValues, ReadAsTheirDefaultsOrAsFalseAndNeverAbort) {
    engine::Prefs::Use(engine::PrefStore::InMemory());
    engine::Prefs::SetInt("IsVibroOn", 7);  // neither 0 nor 1
    engine::Prefs::SetString("CurrentLevel", "twelve");
    engine::Prefs::SetFloat("BestGamePoints", 3.5f);
    engine::Prefs::SetInt("StoredThemeId", 4);
    engine::Prefs::SetString("IsDarkModeOn", "1");
    DataStorage storage;
    // The fallback is true, yet the answer is false: an integer other than 0 and 1 counts as a
    // stored false, not as a missing value.
    EXPECT_FALSE(storage.GetValue("IsVibroOn", true));
    EXPECT_EQ(storage.GetValue("CurrentLevel", 0), 0);
    // A float under an integer key is not truncated; 3.5 gives the fallback 0, not 3.
    EXPECT_EQ(storage.GetValue("BestGamePoints", 0), 0);
    EXPECT_EQ(storage.GetValue("StoredThemeId", ""), "");
    // The text "1" is not converted to the integer 1, so it does not switch dark mode on.
    EXPECT_FALSE(storage.GetValue("IsDarkModeOn", false));
    // The value objects read through the same storage, so they must agree with the direct reads
    // above.
    StoredBoolValue vibro("IsVibroOn", &storage, true);
    EXPECT_FALSE(vibro.Value());
    StoredStringValue theme("StoredThemeId", &storage, "");
    EXPECT_EQ(theme.Value(), "");
}

TEST(SixtyFourBitValues, AreStoredAsDecimalTextAndReadBackWhole) {
    engine::Prefs::Use(engine::PrefStore::InMemory());
    DataStorage storage;
    // This is 9223372036854775806. It needs all 63 value bits, so a detour through a 32-bit
    // integer or a double would change it.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max() - 1;
    storage.SetValue("Big", big);
    EXPECT_EQ(engine::Prefs::GetString("Big"), std::to_string(big));
    EXPECT_EQ(storage.GetValue("Big", std::int64_t{0}), big);
    // Each text must be refused as a whole. Reading only the leading digits would give 12 for
    // "12x" and 1 for "1.5", and the twenty nines exceed the 64-bit maximum. The fallback of -4
    // cannot be mistaken for any of these, nor for a plain 0.
    for (const char* text : {"", "12x", "99999999999999999999", "1.5"}) {
        engine::Prefs::SetString("Big", text);
        EXPECT_EQ(storage.GetValue("Big", std::int64_t{-4}), -4) << text;
    }
}

TEST(DateTimeValues, RoundTripToTheNanosecondInAnInvariantFormAndRefuseGarbage) {
    engine::Prefs::Use(engine::PrefStore::InMemory());
    DataStorage storage;
    // The clock's duration must hold nanoseconds for this to compile, since a conversion to a
    // coarser unit is not implicit. The nine distinct digits of the fraction would expose any
    // rounding or lost padding.
    const auto moment = system_clock::time_point(seconds(1'714'566'896) + nanoseconds(123'456'789));
    EXPECT_EQ(StoredDateTimeValue::ToText(moment), "2024-05-01T12:34:56.123456789Z");
    EXPECT_EQ(StoredDateTimeValue::FromText("2024-05-01T12:34:56.123456789Z"), moment);
    // The rejects cover a month 13, a 30th of February in a leap year, an hour 25, a blank in
    // place of the T with no fraction or Z, and a valid text with one character too many.
    for (const char* text : {"", "yesterday", "2024-13-01T00:00:00.000000000Z", "2024-02-30T00:00:00.000000000Z",
                             "2024-05-01T25:00:00.000000000Z", "2024-05-01 12:34:56", "2024-05-01T12:34:56.123456789Zx"})
        EXPECT_FALSE(StoredDateTimeValue::FromText(text)) << text;

    const auto fallback = system_clock::time_point(seconds(0));
    {
        // The inner scope destroys this object before the next one is built, so the second can
        // know the moment only from the store.
        StoredDateTimeValue when("When", &storage, fallback);
        EXPECT_EQ(when.Value(), fallback);
        when.SetValue(moment);
    }
    StoredDateTimeValue again("When", &storage, fallback);
    EXPECT_EQ(again.Value(), moment);
    // The capture must exist before the bad text is read, or the error would be logged with nobody
    // listening.
    engine::LogCapture log;
    // A date in a regional format is still refused, because only the invariant form counts. The
    // value then takes the fallback and logs the reason.
    engine::Prefs::SetString("When", "5/1/2024 12:34:56 PM");
    StoredDateTimeValue garbage("When", &storage, fallback);
    EXPECT_EQ(garbage.Value(), fallback);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no date and time"));
}

TEST(DateTimeValues, OutsideTheClocksRangeAreRefusedNotWrapped) {
    // The clock counts nanoseconds in 64 bits: about the years 1678 to 2262.
    const system_clock::time_point last = system_clock::time_point::max();
    // The minimum lies at -9223372036.854775808 seconds. Rounding up gives -9223372036, the first
    // whole second inside the range; rounding down would leave it.
    const system_clock::time_point first(ceil<seconds>(system_clock::time_point::min().time_since_epoch()));
    EXPECT_EQ(StoredDateTimeValue::FromText(StoredDateTimeValue::ToText(last)), last);
    EXPECT_EQ(StoredDateTimeValue::FromText(StoredDateTimeValue::ToText(first)), first);
    // The first text is one nanosecond after the clock's maximum, which ends in .854775807, and
    // the second is the next whole second. The others are years far outside the range on both
    // sides, one of them negative.
    for (const char* text : {"2262-04-11T23:47:16.854775808Z", "2262-04-11T23:47:17.000000000Z",
                             "9999-12-31T23:59:59.999999999Z", "1600-01-01T00:00:00.000000000Z",
                             "-999-01-01T00:00:00.000000000Z"})
        EXPECT_FALSE(StoredDateTimeValue::FromText(text)) << text;
}

TEST(FloatValues, AreStoredAsFloats) {
    engine::Prefs::Use(engine::PrefStore::InMemory());
    DataStorage storage;
    StoredFloatValue speed("Speed", &storage, 0.5f);
    speed.SetValue(1.25f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Speed"), 1.25f);
    // As with the integers, a reset writes the default to the store, so the key reads 0.5 and not
    // the earlier 1.25.
    speed.Reset();
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Speed"), 0.5f);
}

// This kind takes no key and no storage; a set is dropped and the constructor's value stays.
TEST(HardcodedValues, IgnoreWhatTheyAreGiven) {
    HardcodedBoolValue on(true);
    on.SetValue(false);
    EXPECT_TRUE(on.Value());
}

}  // namespace
}  // namespace tintroll::test
