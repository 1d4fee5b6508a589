/*
 * Reads translation tables from disk and checks lookup, fallback and error reports. One fixture
 * uses the sample assets, which must load without complaint, and the other a folder of
 * deliberately faulty files. Tables are loaded when a language is first asked for, so a test sees
 * load messages only after its first lookup.
 */
#include <gtest/gtest.h>

#include "localisation_fixture.h"

namespace LocalisationKit {
namespace {

class SampleTablesTest : public test::LocalisationKitTest {};

TEST_F(SampleTablesTest, EveryLanguageReadsCleanAndTranslatesOnlyIdsTheFallbackKnows) {
    // This reference is used while the other languages load, so loading one must not move the
    // tables already read.
    const Localisation::LocalisedLanguage& english = Localisation::Language("en");
    EXPECT_GE(english.stringById.size(), 11u);
    for (const char* code : {"fr", "de"}) {
        SCOPED_TRACE(code);
        const Localisation::LocalisedLanguage& language = Localisation::Language(code);
        EXPECT_FALSE(language.stringById.empty());
        for (const auto& [id, text] : language.stringById) {
            EXPECT_TRUE(english.stringById.count(id)) << id << " has no fallback";
            EXPECT_FALSE(text.empty()) << id;
        }
    }
    // Checked after all three languages are loaded, since that is when faults in their files would
    // be logged.
    EXPECT_EQ(capture_.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(capture_.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(SampleTablesTest, AMissingTextFallsBackToTheDefaultLanguageThenToTheId) {
    // No language component exists here, so the default must be set by hand; the built-in en-GB
    // would otherwise be the fallback.
    Localisation::SetDefaultLanguageCode("en");
    EXPECT_EQ(Localisation::GetString("menu.play", "fr"), "Jouer");
    EXPECT_EQ(Localisation::GetString("game.best", "de"), "Best") << "German has no play texts";
    EXPECT_EQ(Localisation::GetString("game.best", "fr"), "Record");
    EXPECT_EQ(Localisation::GetString("menu.nowhere", "fr"), "menu.nowhere");
    EXPECT_EQ(Localisation::GetString("menu.play", "xx"), "Play") << "a language without tables";
    EXPECT_EQ(Localisation::GetString("game.drag_hint", "en"), "Drag the ball along the curve")
        << "ids at any depth";

    Localisation::SetSelectedLanguageCode("de");
    // Without a code argument the selected language is used.
    EXPECT_EQ(Localisation::GetString("menu.language"), "Sprache");
}

TEST_F(SampleTablesTest, ACodeThatCannotNameAFolderHasNoTexts) {
    for (const char* code : {"../en", "en/..", "e n", "", "abcdefghijklmnopq"}) {
        SCOPED_TRACE(code);
        // Clearing ties the warning to the current code instead of an earlier one.
        capture_.Clear();
        EXPECT_FALSE(Localisation::IsValidLanguageCode(code));
        // A refused code yields an empty table, so callers can look things up in it without a
        // special case.
        EXPECT_TRUE(Localisation::Language(code).stringById.empty());
        EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "cannot name a language folder"));
    }
    // Hyphens, underscores and capitals are allowed, and 16 characters is the longest code that
    // passes.
    for (const char* code : {"en", "en-GB", "zh_Hant", "abcdefghijklmnop"}) EXPECT_TRUE(Localisation::IsValidLanguageCode(code));
}

class FaultyTablesTest : public test::LocalisationKitTest {
protected:
    // The root replaces the sample assets for the whole test; the base fixture restores the
    // previous one afterwards.
    FaultyTablesTest() : LocalisationKitTest(ARCADE_SOURCE_DIR "/tests/toolkit/localisationkit/data") {
        Localisation::SetDefaultLanguageCode("en");
    }
};

TEST_F(FaultyTablesTest, ARepeatedIdKeepsTheFirstAndSaysWhere) {
    // Only the repeated id is skipped, and the error names the id, both texts and the file.
    EXPECT_EQ(Localisation::GetString("greeting", "xx"), "First greeting");
    EXPECT_EQ(Localisation::GetString("only_here", "xx"), "Here") << "the rest of that file counts";
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error,
                                  "The translation for greeting in xx Already exist : First greeting\n"
                                  "The new translation : Second greeting will be ignored. File : "
                                  "localisation/xx/2_repeat"));
}

TEST_F(FaultyTablesTest, AFileThatDoesNotParseIsLeftOutAndItsIdsFallBack) {
    // A parse failure drops that file's ids alone; the lookup then finds this one in the default
    // language.
    EXPECT_EQ(Localisation::GetString("farewell", "xx"), "Goodbye");
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "Error parsing : localisation/xx/3_brokenMsg : "));
    capture_.Clear();
    // The log is empty the second time because the failed file is not opened again.
    Localisation::GetString("farewell", "xx");
    EXPECT_EQ(capture_.Count(engine::LogLevel::Error), 0u) << "a table is read once";
}

TEST_F(FaultyTablesTest, TheTextOfAnElementIncludesWhatIsNestedInIt) {
    EXPECT_EQ(Localisation::GetString("nested", "en"), "Hello world");
}

}  // namespace
}  // namespace LocalisationKit
