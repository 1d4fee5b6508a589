/*
 * Follows how the language component picks its code at start: a usable stored code first, then the
 * device's language if supported, then the default entry. It also checks what a later change
 * stores and announces. The choice reaches the static localisation state, so each test begins from
 * the fixture's reset and counts change events through a listener.
 */
#include "toolkit/localisationkit/language.h"

#include <gtest/gtest.h>

#include "localisation_fixture.h"

namespace LocalisationKit {
namespace {

class LanguageTest : public test::LocalisationKitTest {
protected:
    LanguageTest() {
        token_ = Language::onLanguageChange.AddListener([this] { ++changes_; });
    }
    // The event is static and outlives the test, and the listener captures this. Leaving it
    // registered would make a later change write to a destroyed object.
    ~LanguageTest() override { Language::onLanguageChange.RemoveListener(token_); }

    int changes_ = 0;
    int token_ = 0;
};

TEST_F(LanguageTest, TheDefaultCodeIsBuiltInUntilALanguageExists) {
    EXPECT_EQ(Localisation::DefaultLanguageCode(), "en-GB");
    MakeLanguage();
    EXPECT_EQ(Localisation::DefaultLanguageCode(), "en");
}

TEST_F(LanguageTest, WithNothingStoredTheDevicesSupportedLanguageIsChosenAndNotStored) {
    engine::DeviceInfo::SetLanguage("fr_FR.UTF-8");
    Language* language = MakeLanguage();
    // Region and encoding are dropped from the device's string: fr_FR.UTF-8 matches the supported
    // code fr.
    EXPECT_EQ(language->SelectedLanguageCode(), "fr");
    EXPECT_EQ(Localisation::SelectedLanguageCode(), "fr");
    EXPECT_EQ(Localisation::GetString("menu.play"), "Jouer");
    EXPECT_EQ(changes_, 1);
    // The key stays absent, so a code taken from the device is not mistaken for a stored choice at
    // the next start.
    EXPECT_FALSE(engine::Prefs::HasKey("SelectedLanguageCode"));
}

TEST_F(LanguageTest, AnUnsupportedDeviceLanguageGivesTheDefaultOne) {
    engine::DeviceInfo::SetLanguage("ja");
    Language* language = MakeLanguage();
    EXPECT_EQ(language->InitialLanguageCode(), "en");
    EXPECT_EQ(language->SelectedLanguageCode(), "en");
    EXPECT_FALSE(engine::Prefs::HasKey("SelectedLanguageCode"));
}

TEST_F(LanguageTest, AStoredCodeIsUsedUnchangedEvenIfUnsupported) {
    engine::Prefs::SetString("SelectedLanguageCode", "pt-BR");
    EXPECT_EQ(MakeLanguage()->SelectedLanguageCode(), "pt-BR");
    EXPECT_EQ(Localisation::GetString("menu.play"), "Play") << "no Portuguese tables: the default language";
}

TEST_F(LanguageTest, AStoredCodeThatCannotNameAFolderIsRefused) {
    engine::DeviceInfo::SetLanguage("de");
    // The last entry is 17 characters long, one more than the longest code accepted. The others
    // fail on a dot, a slash, a space or being empty.
    for (const char* stored : {"../../etc", "en/fr", "a b", "", "seventeen-letters"}) {
        SCOPED_TRACE(stored);
        engine::Prefs::SetString("SelectedLanguageCode", stored);
        capture_.Clear();
        Language* language = MakeLanguage();
        EXPECT_EQ(language->SelectedLanguageCode(), "de");
        EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "cannot name a language"));
        // The instance must be gone before the next pass, or the new component would count as a
        // second one and be removed.
        engine::DestroyImmediate(&language->object());
    }
}

TEST_F(LanguageTest, WritingTheCodeStoresItAndTellsOnlyOfAChange) {
    Language* language = MakeLanguage();
    // Choosing the code at start already raises the event once, so later counts build on 1.
    EXPECT_EQ(changes_, 1);
    language->SetSelectedLanguageCode("en");
    EXPECT_EQ(engine::Prefs::GetString("SelectedLanguageCode"), "en") << "stored even when unchanged";
    EXPECT_EQ(changes_, 1);
    language->SetLanguageCodeFromHTML("de");
    EXPECT_EQ(changes_, 2);
    EXPECT_EQ(Localisation::SelectedLanguageCode(), "de");
    EXPECT_EQ(engine::Prefs::GetString("SelectedLanguageCode"), "de");

    // A refused code leaves the selection, the stored value and the event count untouched.
    language->SetSelectedLanguageCode("../fr");
    EXPECT_EQ(language->SelectedLanguageCode(), "de");
    EXPECT_EQ(engine::Prefs::GetString("SelectedLanguageCode"), "de");
    EXPECT_EQ(changes_, 2);
}

TEST_F(LanguageTest, ASecondLanguageGoesWithoutAWord) {
    Language* first = MakeLanguage();
    MakeLanguage("Second");
    // The duplicate is removed by the end of the frame, so a step is needed before looking for it.
    rt_.Step(0.02f);
    EXPECT_EQ(Language::Instance(), first);
    EXPECT_EQ(engine::FindObject("Second"), nullptr);
    EXPECT_EQ(capture_.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(LanguageTest, TheDefaultComesFromTheDefaultSystemLanguagesEntry) {
    engine::Object* o = engine::Object::Create("Language");
    // The object is inactive while the fields are filled, because the component reads them when it
    // becomes active.
    o->SetActive(false);
    auto* language = o->AddComponent<Language>();
    language->supportedLanguages = {{SystemLanguage::French, "fr"}, {SystemLanguage::German, "de"}};
    language->defaultSystemLanguage = SystemLanguage::German;
    o->SetActive(true);
    EXPECT_EQ(language->DefaultLanguageCode(), "de");
    EXPECT_EQ(Localisation::DefaultLanguageCode(), "de");
    EXPECT_EQ(language->SelectedLanguageCode(), "de") << "the device speaks English, which is not listed";
}

}  // namespace
}  // namespace LocalisationKit
