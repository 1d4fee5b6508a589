// The settings and themes popups: close buttons that wait for the show animation, three switches
// stored together and applied, the themes badge, and the theme choice that restarts the level.

#include <gtest/gtest.h>

#include "tintroll_fixture.h"

#include "engine/audio/sound_bank.h"
#include "engine/core/object.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/screens/u_themes_screen.h"
#include "games/tintroll/themes/theme_data.h"
#include "games/tintroll/themes/worm_theme_materials.h"
#include "games/tintroll/views/audio_player_helper.h"
#include "helper_library/ui/u_toggle_button.h"

namespace tintroll::test {
namespace {

constexpr const char* kSettings = "Canvas/SafeArea/SettingsPopup";
constexpr const char* kThemes = "Canvas/SafeArea/ThemesPopup";
// The badge sits inside the settings popup, so it can be seen only while that popup is open. Tests
// that expect it hidden open the popup first, or they would pass for the wrong reason.
constexpr const char* kBadge = "Canvas/SafeArea/SettingsPopup/Card/Themes/Face/Badge";

class SettingsTest : public TintrollTest {
protected:
    // The wait outlasts the show animation, during which the close button does not react. An
    // ASSERT in a helper leaves only the helper, so the test body runs on after a failure here.
    void OpenSettings() {
        ASSERT_TRUE(Click("SettingsButton"));
        RunSeconds(0.4f);
    }
    void OpenThemes() {
        OpenSettings();
        ASSERT_TRUE(Click("Themes"));
        RunSeconds(0.4f);
    }
};

TEST_F(SettingsTest, ACloseTapDuringTheShowAnimationIsIgnored) {
    EXPECT_FALSE(IsShown(kSettings));
    ASSERT_TRUE(Click("SettingsButton"));
    ASSERT_TRUE(IsShown(kSettings));
    // The click finds its button and returns true; the popup ignores it because the animation is
    // still running. The same click after 0.4 seconds closes it.
    ASSERT_TRUE(Click("SettingsPopup/Card/CloseHolder/Close"));
    EXPECT_TRUE(IsShown(kSettings));
    RunSeconds(0.4f);
    ASSERT_TRUE(Click("SettingsPopup/Card/CloseHolder/Close"));
    EXPECT_FALSE(IsShown(kSettings));
}

// Each flip writes the three switches to the profile; the store itself is written only where a
// value changed.
TEST_F(SettingsTest, FlippingOneSwitchStoresAllThreeAndTheyComeBackWithTheNextLevel) {
    // Dark mode starts off and vibration and sound start on, so two flips must give on and off
    // while the untouched sound stays on.
    OpenSettings();
    ASSERT_TRUE(Click("DarkMode/Switch"));
    ASSERT_TRUE(Click("Vibration/Switch"));
    EXPECT_FALSE(Account().IsVibroOn().Value());
    EXPECT_TRUE(Account().IsDarkModeOn().Value());
    EXPECT_TRUE(Account().IsSfxOn().Value());
    EXPECT_EQ(engine::Prefs::GetInt("IsVibroOn", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("IsDarkModeOn", -1), 1);
    // The reload builds the popup anew, so its switches can show these states only by taking them
    // from the profile.
    Reload();
    OpenSettings();
    EXPECT_FALSE(Find("Canvas/SafeArea/SettingsPopup/Card/Vibration")->GetComponent<helper::UToggleButton>()->IsOn());
    EXPECT_TRUE(Find("Canvas/SafeArea/SettingsPopup/Card/DarkMode")->GetComponent<helper::UToggleButton>()->IsOn());
}

TEST_F(SettingsTest, TheSoundSwitchSilencesTheGamesSounds) {
    const auto tap = engine::SoundBank::Get("tap");
    OpenSettings();
    // A null result means that nothing was played, which is how the test hears the switch.
    EXPECT_NE(AudioPlayerHelper::Play(tap), nullptr) << "a new profile has the sound on";
    ASSERT_TRUE(Click("Sound/Switch"));
    ASSERT_FALSE(Account().IsSfxOn().Value());
    Step();
    EXPECT_EQ(AudioPlayerHelper::Play(tap), nullptr);
    ASSERT_TRUE(Click("Sound/Switch"));
    Step();
    EXPECT_NE(AudioPlayerHelper::Play(tap), nullptr);
}

TEST_F(SettingsTest, DarkModeDarkensTheBackgroundAndHidesTheSouthBorder) {
    // The flag must be set before the reload, so that the grid is built with block tiles on; the
    // configuration itself survives the reload.
    Config().BlockTilesEnabled = true;
    Reload();
    const engine::Color day = engine::Camera::Main()->BackgroundColor();
    ASSERT_TRUE(Grid().southBorderLight->ActiveSelf());
    OpenSettings();
    ASSERT_TRUE(Click("DarkMode/Switch"));
    EXPECT_TRUE(Account().IsDarkModeOn().Value());
    EXPECT_FALSE(Grid().southBorderLight->ActiveSelf());
    // Red and blue together must drop. Comparing the sum leaves the theme free to choose how it
    // darkens each.
    EXPECT_LT(engine::Camera::Main()->BackgroundColor().r + engine::Camera::Main()->BackgroundColor().b, day.r + day.b);
}

TEST_F(SettingsTest, TheThemesBadgeShowsOnANewProfileAndGoesForGoodWithTheFirstOpening) {
    OpenSettings();
    EXPECT_TRUE(IsShown(kBadge));
    ASSERT_TRUE(Click("Themes"));
    EXPECT_TRUE(IsShown(kThemes));
    // The badge goes as soon as the themes popup opens, before any theme is chosen. The reload
    // below then shows that this was stored.
    EXPECT_FALSE(IsShown(kBadge));
    Reload();
    OpenSettings();
    EXPECT_FALSE(IsShown(kBadge));
}

TEST_F(SettingsTest, TappingTheThemeInPlayClosesThePopupWithoutAReload) {
    OpenThemes();
    WorldManager* world = &World();
    const std::string current = Data().CurrentTheme()->id;
    ASSERT_TRUE(Click("Theme_" + current));
    Step(2);
    EXPECT_FALSE(IsShown(kThemes));
    // A restart would replace the world manager, so the same address means that the level kept
    // running.
    EXPECT_EQ(&World(), world);
}

TEST_F(SettingsTest, TappingAnotherThemeRestartsTheLevelInIt) {
    OpenThemes();
    // Tapping the theme in play only closes the popup, so the test needs another one to be
    // current.
    ASSERT_NE(Data().CurrentTheme()->id, "worm");
    const int level = World().CurrentLevel();
    ASSERT_TRUE(Click("Theme_worm"));
    Step(2);
    EXPECT_EQ(Data().CurrentTheme()->id, "worm");
    EXPECT_EQ(Account().StoredThemeId().Value(), "worm");
    // The theme brings its own materials class, so the cast shows that the scene was rebuilt for
    // it and not merely recoloured.
    EXPECT_NE(dynamic_cast<WormThemeMaterials*>(ThemeMaterials::Instance()), nullptr);
    EXPECT_EQ(World().CurrentLevel(), level);
    EXPECT_FALSE(IsShown(kThemes));
}

TEST_F(SettingsTest, HidingThePopupWithAnotherThemeMarkedLoadsThatTheme) {
    OpenThemes();
    auto* themes = Find(kThemes)->GetComponent<UThemesScreen>();
    // Marks the theme without a tap. Hiding the popup is then what compares the mark with the
    // theme in play and loads the new one.
    themes->SetSelectedTheme(Data().GetThemeData("disco"));
    themes->Display(false);
    Step(2);
    EXPECT_EQ(Data().CurrentTheme()->id, "disco");
}

}  // namespace
}  // namespace tintroll::test
