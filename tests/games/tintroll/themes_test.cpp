// Themes and colour schemes: the theme a profile gets, lookups by id, a change of theme, each level's
// scheme, and the materials each kind of theme makes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "tintroll_fixture.h"

#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/render/material.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/grid/grid_helper.h"
#include "games/tintroll/grid/tile_data.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/themes/color_scheme_manager.h"
#include "games/tintroll/themes/level_color_scheme.h"
#include "games/tintroll/themes/theme_data.h"
#include "games/tintroll/themes/theme_materials.h"

namespace tintroll::test {
namespace {

// Only the painted colours are set; the rest of the scheme keeps its defaults. Each call makes a
// separate object, so tests can tell schemes apart by pointer even when their colours are the
// same.
std::shared_ptr<LevelColorScheme> Scheme(std::vector<engine::Color> painted) {
    auto s = std::make_shared<LevelColorScheme>();
    s->paintedColors = std::move(painted);
    return s;
}

// With no level given, the fixture writes no level preference and the game boots on a fresh
// profile. A given level is stored before the boot, so the game already finds it there when it
// first starts.
class ThemeChoice : public TintrollTest {
protected:
    explicit ThemeChoice(std::optional<int> level = std::nullopt) : TintrollTest(Setup{.level = level}) {}
    // Forgets the stored id, as a profile from before themes would have none.
    void ForgetTheme() { Account().StoredThemeId().SetValue(""); }
};

// The id must be in the preferences themselves, not just in memory, before the level changes.
TEST_F(ThemeChoice, AFreshProfileGetsTheNewDefaultThemeStoredAtOnceAndKeepsIt) {
    EXPECT_EQ(Data().CurrentTheme(), Data().newDefaultThemeData);
    EXPECT_EQ(engine::Prefs::GetString("StoredThemeId"), Data().newDefaultThemeData->id);
    // Level 5 alone would point to the original theme, as the next fixture's test shows. The
    // default still stands because a stored id comes before the level.
    Account().CurrentLevel().SetValue(5);
    EXPECT_EQ(Data().CurrentTheme(), Data().newDefaultThemeData);
}

// Levels count from 0, so 1 is the lowest stored level that is past the first one.
class ThemeChoiceLater : public ThemeChoice {
protected:
    ThemeChoiceLater() : ThemeChoice(1) {}
};

TEST_F(ThemeChoiceLater, AProfilePastTheFirstLevelWithoutAThemeGetsTheOriginalOne) {
    // If both members held the same theme, the checks below would pass whichever one was chosen.
    ASSERT_NE(Data().originalThemeData, Data().newDefaultThemeData);
    EXPECT_EQ(Data().CurrentTheme(), Data().originalThemeData);
    // Forgetting the id in mid-game makes the choice run again, which shows that the level decides
    // it at every such lookup and that the result is stored again.
    ForgetTheme();
    EXPECT_EQ(Data().CurrentTheme(), Data().originalThemeData);
    EXPECT_EQ(Account().StoredThemeId().Value(), Data().originalThemeData->id);
}

TEST_F(ThemeChoice, AnIdThatNamesNoThemeIsLoggedEveryTimeAndTheFirstThemeStands) {
    Account().StoredThemeId().SetValue("neon");
    EXPECT_EQ(Data().CurrentTheme(), Data().themes.front());
    EXPECT_EQ(Data().CurrentTheme(), Data().themes.front());
    // The whole text is compared, so the lookups of other ids further down could not add to this
    // count. Two calls must give two entries: the error is not held back after the first.
    size_t errors = 0;
    for (const auto& e : capture_.Entries()) errors += e.text == "Missing theme with id = neon";
    EXPECT_EQ(errors, 2u);
    EXPECT_EQ(Account().StoredThemeId().Value(), "neon") << "nothing is stored";
    EXPECT_EQ(Data().GetThemeData(""), Data().themes.front());
    EXPECT_TRUE(capture_.Contains("Loading default theme"));
    EXPECT_EQ(Data().GetThemeData("Disco"), Data().themes.front()) << "ids are case-sensitive";
}

TEST_F(ThemeChoice, LoadingAThemeStoresItAndRestartsTheLevelWithIt) {
    World().WinGame();  // a level half done is simply restarted; here the level is already won
    const auto worm = Data().GetThemeData("worm");
    std::shared_ptr<const ThemeData> heard;
    Data().onUserLoadedNewThemeEvent.AddListener([&](std::shared_ptr<const ThemeData> t) { heard = t; });
    // The listener and the stored id are checked before any frame runs, so both must be done
    // within this call. The restarted scene needs the frames stepped after that, and only then are
    // the grid's templates compared.
    Data().LoadTheme(worm);
    EXPECT_EQ(heard, worm);
    EXPECT_EQ(engine::Prefs::GetString("StoredThemeId"), "worm");
    Step(2);
    EXPECT_EQ(Data().CurrentTheme(), worm);
    EXPECT_NE(dynamic_cast<const ThemeMaterials*>(ThemeMaterials::Instance()), nullptr);
    EXPECT_EQ(Grid().tileTemplate, worm->tileTemplate);
    EXPECT_EQ(World().CurrentLevel(), 1) << "the stored level, which the win advanced";
}

// Schemes are compared by pointer here, so empty ones will do. Levels 0 to 2 take the three first
// schemes by index, and from level 3 on the six loop schemes are drawn from.
TEST(ColorSchemes, TheFirstLevelsInOrderThenADrawFromTheLoopSeededByTheLevel) {
    ColorSchemeManager m;
    m.firstColorSchemes = {Scheme({}), Scheme({}), Scheme({})};
    for (int i = 0; i < 6; ++i) m.loopColorSchemes.push_back(Scheme({}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m.GetColorScheme(i), m.firstColorSchemes[static_cast<size_t>(i)]);
    const auto forty = m.GetColorScheme(40);
    EXPECT_NE(std::find(m.loopColorSchemes.begin(), m.loopColorSchemes.end(), forty), m.loopColorSchemes.end());
    // The same level must draw the same scheme again, or a restart would change the colours.
    EXPECT_EQ(m.GetColorScheme(40), forty);
    std::set<LevelColorScheme*> drawn;
    // Levels 3 to 59 make 57 draws from six schemes. At least four different ones must turn up,
    // which a seed that barely moves the draw from level to level would miss.
    for (int i = 3; i < 60; ++i) drawn.insert(m.GetColorScheme(i).get());
    EXPECT_GT(drawn.size(), 3u) << "neighbouring levels are unrelated";
}

TEST(ColorSchemes, EmptyListsFallBackToTheFirstSchemeOrADefaultOne) {
    engine::LogCapture log;
    ColorSchemeManager m;
    // Level 5 is past the single first scheme and there is no loop to draw from, so the front
    // scheme is used and the error logged.
    m.firstColorSchemes = {Scheme({engine::Color::White()})};
    EXPECT_EQ(m.GetColorScheme(5), m.firstColorSchemes.front());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no loop colour schemes"));
    ColorSchemeManager none;
    EXPECT_EQ(none.GetColorScheme(0), LevelColorScheme::Default());
    EXPECT_EQ(Scheme({})->PaintedColor(0), LevelColorScheme::kDefaultPaintedColor);
}

// The lower bound can be drawn and the upper one cannot. The fixture is needed because the bounds
// come from the running game's config.
TEST_F(ThemeChoice, TheColourStepIsDrawnFromTheLevelBetweenTheConfiguredBounds) {
    LevelColorScheme scheme;
    for (int level = 0; level < 40; ++level) {
        scheme.SetupForLevel(level);
        EXPECT_GE(scheme.ColorStep(), Config().ColorSchemeStepMin);
        EXPECT_LT(scheme.ColorStep(), Config().ColorSchemeStepMax);
    }
    // The loop left the scheme set up for level 39, so this also shows that a step depends on the
    // level alone and not on the set-up before it.
    scheme.SetupForLevel(12);
    const int twelve = scheme.ColorStep();
    scheme.SetupForLevel(12);
    EXPECT_EQ(scheme.ColorStep(), twelve);
}

// Each theme kind turns the level's scheme into its painted materials when the grid is built.
struct Kind {
    // The id is stored as the profile's theme and also names the test instance, so it may hold
    // only characters that gtest accepts in a test name.
    const char* theme;
    std::vector<engine::Color> painted;
    // How many painted materials are expected, which can be fewer than the colours given: of four
    // colours, plain makes one material from the first.
    size_t materials;
};

class Materials : public TintrollTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(Materials, AreMadeFromTheLevelsSchemeWhenTheGridIsBuilt) {
    Account().StoredThemeId().SetValue(GetParam().theme);
    Reload();
    // Fetched after the reload, since that builds the scene anew with its own materials object.
    ThemeMaterials& m = *ThemeMaterials::Instance();
    ASSERT_TRUE(m.initEvent.Invoked());
    EXPECT_EQ(m.colorScheme, World().LevelInfo().TargetColorScheme);
    EXPECT_EQ(m.BallColor, m.colorScheme->ballColor);
    EXPECT_EQ(m.ParticlesColor, m.colorScheme->particlesColor);
    ASSERT_TRUE(m.BlockTileMaterialLight);
    EXPECT_NE(m.BlockTileMaterialLight, m.templateBlockTileLightMaterial) << "the level's own copy";

    // Again on a scheme of the test's own.
    m.paintedTileMaterials.clear();
    World().LevelInfo();
    const auto scheme = Scheme(GetParam().painted);
    // The level info is handed out as const. Writing through the cast changes the world's own
    // object, which is where InitMaterials must find the test's scheme.
    const_cast<TintrollLevelInfo&>(World().LevelInfo()).TargetColorScheme = scheme;
    m.InitMaterials();
    ASSERT_EQ(m.paintedTileMaterials.size(), GetParam().materials);
    const std::string theme = GetParam().theme;
    // The worm puts two colours into one material, crosswise: the first painted colour goes to
    // _Color2 and the second to _Color1. Its fog range is one unit in from the tiles at each end.
    if (theme == "worm") {
        const engine::Material& worm = *m.paintedTileMaterials[0];
        EXPECT_EQ(worm.GetColor("_Color2"), GetParam().painted[0]);
        EXPECT_EQ(worm.GetColor("_Color1"), GetParam().painted[1]);
        const GridHelper& grid = *GridHelper::Instance();
        EXPECT_FLOAT_EQ(worm.GetFloat("_FogStart"), grid.MinTileZ() + 1);
        EXPECT_FLOAT_EQ(worm.GetFloat("_FogEnd"), grid.MaxTileZ() - 1);
    } else {
        for (size_t i = 0; i < GetParam().materials; ++i)
            EXPECT_EQ(m.paintedTileMaterials[i]->GetColor("_Color"), GetParam().painted[i]) << i;
    }
}

// Four clearly different colours, so a swapped or repeated one shows up in the comparisons.
const engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kGold{1, 0.8f, 0, 1};

INSTANTIATE_TEST_SUITE_P(EveryKind, Materials,
                         ::testing::Values(Kind{"plain", {kRed, kGreen, kBlue, kGold}, 1},
                                           Kind{"disco", {kRed, kGreen, kBlue, kGold}, 4},
                                           Kind{"worm", {kRed, kGreen, kBlue, kGold}, 1}),
                         [](const auto& info) { return std::string(info.param.theme); });

class WormFog : public TintrollTest {
protected:
    // A field 15 deep: tiles from z = -7 to 7 around the centre, 0.99 apart.
    WormFog() : TintrollTest(Setup{.levels = {std::vector<std::string>(15, "#.#")}}) {}
};

// Fifteen rows have 14 gaps of 0.99 between them, a depth of 13.86. Centred on zero the tiles run
// from -6.93 to 6.93, and the fog then runs from -5.93 to 5.93.
TEST_F(WormFog, StartsAndEndsOneUnitInsideTheTilesDepth) {
    Account().StoredThemeId().SetValue("worm");
    Reload();
    const engine::Material& worm = *ThemeMaterials::Instance()->paintedTileMaterials.at(0);
    const float near = GridHelper::Instance()->MinTileZ(), far = GridHelper::Instance()->MaxTileZ();
    EXPECT_NEAR(far - near, 0.99f * 14, 1e-4f);
    EXPECT_FLOAT_EQ(worm.GetFloat("_FogStart"), near + 1);
    EXPECT_FLOAT_EQ(worm.GetFloat("_FogEnd"), far - 1);
}

// Disco otherwise makes one material for each colour, so an empty list would leave the tiles with
// nothing to take. One material in the default colour fills the gap, and an error is logged.
TEST_F(ThemeChoice, ADiscoSchemeWithoutColoursMakesOneDefaultMaterial) {
    Account().StoredThemeId().SetValue("disco");
    Reload();
    ThemeMaterials& m = *ThemeMaterials::Instance();
    m.paintedTileMaterials.clear();
    const_cast<TintrollLevelInfo&>(World().LevelInfo()).TargetColorScheme = Scheme({});
    m.InitMaterials();
    ASSERT_EQ(m.paintedTileMaterials.size(), 1u);
    EXPECT_EQ(m.paintedTileMaterials[0]->GetColor("_Color"), LevelColorScheme::kDefaultPaintedColor);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "no painted colours"));
}

// The default theme is reached through its own member, so clearing the list does not take it away.
// Even an id that was listed a moment ago now leads to it.
TEST_F(ThemeChoice, AnEmptyThemeListFallsBackToTheDefaultThemes) {
    Data().themes.clear();
    EXPECT_EQ(Data().GetThemeData("plain"), Data().newDefaultThemeData);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "the theme list is empty"));
}

}  // namespace
}  // namespace tintroll::test
