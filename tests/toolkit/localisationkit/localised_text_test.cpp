/*
 * Covers the path from a text id to what is displayed: letter case conversion, the localised text
 * components, the font schemes per language and the component that keeps a text in its case.
 * Objects are built inactive, configured and then activated, since activation is when the
 * components read their settings. Language and font components act as single instances that the
 * texts look up, so they are made before the texts are switched on.
 */
#include "toolkit/localisationkit/localised_text.h"

#include <gtest/gtest.h>

#include "localisation_fixture.h"
#include "toolkit/localisationkit/font_localisation.h"
#include "toolkit/localisationkit/text_3d_case.h"
#include "toolkit/localisationkit/text_case.h"

namespace LocalisationKit {
namespace {

// The rows pick letters whose cases are not a fixed distance apart. The sharp s has no single
// capital in common use and stays, ÿ has its capital in another block, and × and ÷ lie 32 apart
// among the letters without being a pair. The last row is not valid UTF-8 and must come through
// byte for byte.
TEST(TextCase, AccentedLettersChangeCaseWhole) {
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"Son activé", "SON ACTIVÉ", "son activé"},
        {"Größe ÿ", "GRÖßE Ÿ", "größe ÿ"},
        {"Łódź", "ŁÓDŹ", "łódź"},
        {"ĹĺŇňŽž", "ĹĹŇŇŽŽ", "ĺĺňňžž"},
        {"abc 123 ÷×", "ABC 123 ÷×", "abc 123 ÷×"},
        {"\xff\xfe", "\xff\xfe", "\xff\xfe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToUpperCase(c.text), c.upper);
        EXPECT_EQ(ToLowerCase(c.text), c.lower);
    }
    EXPECT_EQ(ApplyTextCase("Mixed", ETextCase::Free), "Mixed");
}

class LocalisedTextTest : public test::LocalisationKitTest {
protected:
    // Runs after the base fixture has set English, so a language made in these tests selects
    // French unless a code is stored.
    LocalisedTextTest() { engine::DeviceInfo::SetLanguage("fr"); }

    // Returns the object still inactive; the caller adds the localised component and activates it.
    // The flag chooses between an interface text and a mesh text.
    engine::Object* TextObject(const char* name, bool ui) {
        engine::Object* o = engine::Object::Create(name);
        o->SetActive(false);
        if (ui)
            o->AddComponent<engine::ui::Text>();
        else
            o->AddComponent<engine::TextMesh>();
        return o;
    }

    // English serves as the reference scheme with two fonts. French has an entry for the first one
    // only and German has no scheme, so both kinds of missing entry can be tested.
    FontLocalisation* MakeFonts() {
        engine::Object* schemes = engine::Object::Create("Schemes");
        auto* english = engine::Object::Create("En", schemes)->AddComponent<FontLocalisationScheme>();
        english->fonts = {{"DejaVuSans", 0, ETextCase::Free, EFontStyle::Normal},
                          {"Title", 0, ETextCase::Free, EFontStyle::Normal}};
        auto* french = engine::Object::Create("Fr", schemes)->AddComponent<FontLocalisationScheme>();
        // The second value is a relative size change: 0.25 makes a character size of 2 into 2 *
        // 1.25 = 2.5.
        french->fonts = {{"DejaVuSans", 0.25f, ETextCase::UpperCase, EFontStyle::Bold}};
        engine::Object* o = engine::Object::Create("Fonts");
        o->SetActive(false);
        auto* fonts = o->AddComponent<FontLocalisation>();
        fonts->languageFonts = {{"en", english}, {"fr", french}};
        o->SetActive(true);
        return fonts;
    }
};

TEST_F(LocalisedTextTest, AUITextShowsItsStringWithPrefixSuffixAndCase) {
    MakeLanguage();
    engine::Object* o = TextObject("Play", true);
    auto* localised = o->AddComponent<LocalisedUIText>();
    localised->prefix = "> ";
    localised->localisedText.localisationID = "menu.sound_on";
    localised->suffixe = " <";
    localised->caseMode = ECaseMode::ForceUpperCase;
    o->SetActive(true);
    // The case is applied to the joined text, after the prefix and suffix are added.
    EXPECT_EQ(o->GetComponent<engine::ui::Text>()->GetText(), "> SON ACTIVÉ <");

    Language::Instance()->SetSelectedLanguageCode("de");
    EXPECT_EQ(o->GetComponent<engine::ui::Text>()->GetText(), "> SON ACTIVÉ <") << "set only when asked";
    localised->caseMode = ECaseMode::ForceLowerCase;
    // A language change alone does not refresh the text; this call reads the string again in
    // German and applies the new case.
    localised->UpdateText();
    EXPECT_EQ(o->GetComponent<engine::ui::Text>()->GetText(), "> ton an <");
}

TEST_F(LocalisedTextTest, A3DTextTakesItsLanguagesFontFromItsInitialOne) {
    MakeLanguage();
    MakeFonts();
    engine::Object* o = TextObject("Title", false);
    auto* mesh = o->GetComponent<engine::TextMesh>();
    mesh->SetCharacterSize(2);
    auto* localised = o->AddComponent<LocalisedText3D>();
    localised->localisedText.localisationID = "menu.play";
    o->SetActive(true);
    EXPECT_EQ(mesh->Text(), "JOUER") << "the French font's case";
    EXPECT_EQ(mesh->FontName(), "DejaVuSans-Bold");
    EXPECT_FLOAT_EQ(mesh->CharacterSize(), 2.5f);
    // The test never adds this component: localising the text with a font that forces a case does.
    ASSERT_NE(o->GetComponent<Text3DCase>(), nullptr);

    localised->UpdateText();
    // Scaling the current size again would give 2.5 * 1.25 = 3.125.
    EXPECT_FLOAT_EQ(mesh->CharacterSize(), 2.5f) << "from the initial size again, not compounded";

    // A font the French scheme has no entry for keeps the reference entry.
    engine::Object* other = TextObject("Other", false);
    other->GetComponent<engine::TextMesh>()->SetFontName("Title");
    other->AddComponent<LocalisedText3DFont>();
    other->SetActive(true);
    EXPECT_EQ(other->GetComponent<engine::TextMesh>()->FontName(), "Title");
}

TEST_F(LocalisedTextTest, FontsStayWithoutALanguageAndTheFallbackSchemeServesOthers) {
    MakeFonts();
    engine::Object* o = TextObject("Plain", false);
    o->AddComponent<LocalisedText3DFont>();
    o->SetActive(true);
    EXPECT_EQ(o->GetComponent<engine::TextMesh>()->FontName(), "DejaVuSans") << "no Language: nothing applies";

    // The old instance has to go first, as a second one would be removed in its favour.
    engine::DestroyImmediate(&FontLocalisation::Instance()->object());
    // Stored before the language component exists, because the code is read when that component
    // becomes active.
    engine::Prefs::SetString("SelectedLanguageCode", "de");
    MakeLanguage();
    FontLocalisation* fonts = MakeFonts();
    EXPECT_EQ(fonts->CurrentFontFor("DejaVuSans")->font, "DejaVuSans") << "no German scheme: the reference";
    engine::DestroyImmediate(&fonts->object());

    engine::Object* schemes = engine::Object::Create("More");
    auto* fallback = schemes->AddComponent<FontLocalisationScheme>();
    fallback->fonts = {{"DejaVuSans", 0, ETextCase::LowerCase, EFontStyle::Italic}};
    auto* english = engine::Object::Create("En", schemes)->AddComponent<FontLocalisationScheme>();
    english->fonts = {{"DejaVuSans-Bold"}};
    engine::Object* holder = engine::Object::Create("Fonts2");
    holder->SetActive(false);
    auto* withFallback = holder->AddComponent<FontLocalisation>();
    // German is still selected and has no scheme here, so the entry under the fallback key is used
    // before the reference one.
    withFallback->languageFonts = {{"en", english}, {"fallback", fallback}};
    holder->SetActive(true);
    // The request names the reference font DejaVuSans-Bold, yet the answer is the fallback's
    // DejaVuSans entry. Each is the first in its scheme, and the lower case shows which one was
    // returned.
    EXPECT_EQ(withFallback->CurrentFontFor("DejaVuSans-Bold")->textCase, ETextCase::LowerCase);
}

TEST_F(LocalisedTextTest, WithoutTheReferenceSchemeTextsKeepTheirFonts) {
    MakeLanguage();
    engine::Object* o = engine::Object::Create("Fonts");
    o->SetActive(false);
    o->AddComponent<FontLocalisation>()->referenceLanguageCode = "zz";
    o->SetActive(true);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "no font scheme for the reference language \"zz\""));
    // Without a reference there is nothing to look a font up in, so callers must be ready for
    // null.
    EXPECT_EQ(FontLocalisation::Instance()->CurrentFontFor("DejaVuSans"), nullptr);
    // The first instance keeps its place even though its reference scheme is missing, and the
    // newcomer's whole object is removed.
    engine::Object::Create("Second")->AddComponent<FontLocalisation>();
    rt_.Step(0.02f);
    EXPECT_EQ(engine::FindObject("Second"), nullptr);
}

TEST_F(LocalisedTextTest, ACaseKeeperHoldsItsTextEveryFrame) {
    engine::Object* o = TextObject("Shout", false);
    auto* keeper = o->AddComponent<Text3DCase>();
    keeper->textCase = ETextCase::UpperCase;
    o->SetActive(true);
    auto* mesh = o->GetComponent<engine::TextMesh>();
    mesh->SetText("quiet");
    rt_.Step(0.02f);
    EXPECT_EQ(mesh->Text(), "QUIET");
    // A second write shows that the case is applied again on later frames and not just once at the
    // start.
    mesh->SetText("again");
    rt_.Step(0.02f);
    EXPECT_EQ(mesh->Text(), "AGAIN");
}

}  // namespace
}  // namespace LocalisationKit
