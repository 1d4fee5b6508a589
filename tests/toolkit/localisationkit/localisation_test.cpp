/*
 * Checks the static language codes and the text reversal helpers without any component or asset.
 * The codes are process-wide, so the fixture resets them before and after each test.
 */
#include "toolkit/localisationkit/localisation.h"

#include <gtest/gtest.h>

namespace LocalisationKit {
namespace {

class LocalisationTest : public ::testing::Test {
protected:
    LocalisationTest() { Localisation::Reset(); }
    ~LocalisationTest() override { Localisation::Reset(); }
};

TEST_F(LocalisationTest, BothCodesReadTheBuiltInDefaultUntilSet) {
    EXPECT_EQ(Localisation::DefaultLanguageCode(), "en-GB");
    EXPECT_EQ(Localisation::SelectedLanguageCode(), "en-GB");
    Localisation::SetDefaultLanguageCode("en");
    EXPECT_EQ(Localisation::DefaultLanguageCode(), "en");
    EXPECT_EQ(Localisation::SelectedLanguageCode(), "en-GB") << "not the default's override";
    Localisation::SetSelectedLanguageCode("fr");
    EXPECT_EQ(Localisation::SelectedLanguageCode(), "fr");
}

TEST_F(LocalisationTest, FlipReversesEachLineAndReverseTheWholeTextKeepingCharactersWhole) {
    // Lines keep their order, including the empty one, and only the characters within them turn
    // round.
    EXPECT_EQ(Localisation::FlipString("abc\nde\n\nf"), "cba\ned\n\nf");
    EXPECT_EQ(Localisation::Reverse("abc\nde"), "ed\ncba");
    // The two bytes of the accented letter stay in order. The literal is split because a following
    // a would be read as another hex digit.
    EXPECT_EQ(Localisation::Reverse("a\xC3\xA9z"), "z\xC3\xA9"
                                                   "a");
    EXPECT_EQ(Localisation::FlipString(""), "");
}

}  // namespace
}  // namespace LocalisationKit
