// The screens round a level as a player meets them: the labels and the first level's hint, the
// victory panel and the way on, the rate prompt at its levels, a themed win's slower panel.

#include <gtest/gtest.h>

#include <memory>

#include "tintroll_fixture.h"

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/themes/level_color_scheme.h"
#include "games/tintroll/themes/theme_data.h"
#include "games/tintroll/themes/theme_materials.h"

namespace tintroll::test {
namespace {

using helper::EDirection;

// Paths through the scene's object tree, as the lookup helpers take them. Renaming or moving one
// of these objects in the scene means changing it here too.
constexpr const char* kPanel = "Canvas/SafeArea/Victory";
constexpr const char* kLine = "Canvas/SafeArea/Victory/Title";
constexpr const char* kContinue = "Canvas/SafeArea/Victory/Continue";
constexpr const char* kTutorial = "Canvas/SafeArea/Tutorial";

class LevelScreensTest : public TintrollTest {};

// The game's own first levels: an L (up, right) and a U upside down (up, right, down).
TEST_F(LevelScreensTest, LevelOneHintsWinsAndATapOneFrameAfterTheWinGoesOnToLevelTwo) {
    EXPECT_EQ(TextOf("Canvas/SafeArea/Level"), "Level 1");
    EXPECT_EQ(TextOf("Canvas/SafeArea/Progress/Current/Number"), "1");
    EXPECT_EQ(TextOf("Canvas/SafeArea/Progress/Next/Number"), "2");
    EXPECT_TRUE(IsShown(kTutorial));
    Slide(EDirection::Up);
    EXPECT_FALSE(IsShown(kTutorial)) << "the first slide hides the hint";
    Swipe(EDirection::Right);
    // Steps one frame at a time and stops at the win, so the checks below see the screen as it is
    // in that very frame. Sixty frames is the limit, after which the assertion ends the test.
    for (int i = 0; i < 60 && !World().IsGameWin(); ++i) Step();
    ASSERT_TRUE(World().IsGameWin());
    EXPECT_TRUE(IsShown(kContinue)) << "a theme without the colour fade shows the line at once";
    EXPECT_EQ(TextOf(kLine), "Level 1 completed!");
    EXPECT_FALSE(IsShown("Canvas/SafeArea/SkipLevel"));
    EXPECT_FALSE(IsShown("Canvas/SafeArea/SettingsButtonHolder"));
    EXPECT_TRUE(IsShown("Canvas/SafeArea/BackMMHolder"));
    // The frame between the win and the tap is the shortest wait the test allows for: the tap
    // after it must already be taken as the way on.
    Step();
    Tap({0.5f, 0.65f});
    Step(2);
    EXPECT_EQ(World().CurrentLevelNumHuman(), 2);
    EXPECT_EQ(TextOf("Canvas/SafeArea/Level"), "Level 2");
    // On level two the two swap: the hint belongs to the first level, and the skip button, hidden
    // at the win, is back.
    EXPECT_FALSE(IsShown(kTutorial));
    EXPECT_TRUE(IsShown("Canvas/SafeArea/SkipLevel"));
}

TEST_F(LevelScreensTest, ATapBeforeTheWinDoesNothing) {
    // The same point that leads on to level two after a win; before it the tap must change neither
    // the level nor the state of the run.
    Tap({0.5f, 0.65f});
    Step(2);
    EXPECT_EQ(World().CurrentLevelNumHuman(), 1);
    EXPECT_FALSE(World().IsGameEnded());
}

class ThemedWin : public TintrollTest {
protected:
    void SetUp() override {
        // The theme is copied before the fade is turned on, so the shared original keeps its
        // setting. The copy takes its place in the list under the same id, so a later search by id
        // finds it too, and is then loaded as the current theme.
        auto theme = std::make_shared<ThemeData>(*Data().CurrentTheme());
        theme->VictoryColorAnimation = true;
        for (auto& t : Data().themes)
            if (t->id == theme->id) t = theme;
        Data().LoadTheme(theme);
        Step(3);
    }
};

TEST_F(ThemedWin, FadesTheBlocksAndTheVignetteFirstAndShowsTheLineASecondLater) {
    ThemeMaterials& materials = *ThemeMaterials::Instance();
    const engine::Color background = materials.ColorScheme()->backgroundColor;
    // If the blocks already had the background colour, finding that colour after the fade would
    // prove nothing.
    ASSERT_NE(materials.BlockTileMaterialLight->GetColor(), background);
    World().WinGame();
    Step(2);
    EXPECT_FALSE(IsShown(kContinue));
    // About 0.8 seconds after the win the line is still hidden; 0.4 more brings the time to about
    // 1.2, past the one second delay.
    RunSeconds(0.8f);
    EXPECT_FALSE(IsShown(kContinue));
    RunSeconds(0.4f);
    EXPECT_TRUE(IsShown(kContinue));
    EXPECT_EQ(TextOf(kLine), "Level 1 completed!");
    EXPECT_EQ(materials.BlockTileMaterialLight->GetColor(), background);
    // The fade has ended by now: the vignette rests at half strength and the level label has taken
    // the dark colour.
    EXPECT_FLOAT_EQ(Find("Canvas/Vignette")->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_EQ(Find("Canvas/SafeArea/Level")->GetComponent<engine::ui::Text>()->GetColor(), materials.uiColorDark);
}

TEST_F(LevelScreensTest, AnUnthemedWinLeavesTheBlocksAndTheVignetteAsTheyWere) {
    ThemeMaterials& materials = *ThemeMaterials::Instance();
    const engine::Color block = materials.BlockTileMaterialLight->GetColor();
    World().WinGame();
    // Longer than the 1.2 seconds or so that the themed test waits, so a fade started by mistake
    // would show in the values below.
    RunSeconds(1.5f);
    EXPECT_EQ(materials.BlockTileMaterialLight->GetColor(), block);
    EXPECT_FLOAT_EQ(Find("Canvas/Vignette")->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(Find("Canvas/SafeArea/Level")->GetComponent<engine::ui::Text>()->GetColor(), materials.uiColorLight);
}

// The prompt follows the win of level 10, 40, 70...: the stored level, advanced by the win, is then
// the human number of the level won.
TEST_F(LevelScreensTest, TheRatePromptFollowsTheWinsOfItsLevelsOnly) {
    // Index 8 is level 9 and stays quiet, index 9 is level 10 and asks, index 10 is level 11 and
    // stays quiet, and index 39 is level 40 and asks again.
    const struct {
        int levelIndex;
        bool asks;
    } cases[] = {{8, false}, {9, true}, {10, false}, {39, true}};
    for (const auto& c : cases) {
        Account().CurrentLevel().SetValue(c.levelIndex);
        Reload();
        // Cleared after the reload and before the win, so a request logged in the previous case is
        // not counted for this one.
        capture_.Clear();
        World().WinGame();
        Step();
        EXPECT_EQ(capture_.Contains(engine::LogLevel::Info, "Request review"), c.asks) << "level " << c.levelIndex + 1;
    }
}

}  // namespace
}  // namespace tintroll::test
