// The sectioned level map: how many sections and buttons each reached level gets, where the scroll
// starts and glides to, the colour pairs, the level dialog, and the way back into play.

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ballvornel_fixture.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/click_button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/level/gem_table.h"
#include "games/ballvornel/map/map2.h"
#include "games/ballvornel/map/map2_grid.h"
#include "games/ballvornel/map/map2_layout.h"
#include "games/ballvornel/map/map_common.h"
#include "games/ballvornel/map/map_dialog.h"
#include "games/ballvornel/play/game_logic_separated.h"
#include "games/ballvornel/play/game_main.h"
#include "launcher/services/keep_across_scenes.h"

namespace ballvornel::test {
namespace {

class MapTest : public BallVornelTest {
protected:
    explicit MapTest(int reached = 1) : BallVornelTest(reached) {}

    // The two steps let the scene load and run before a test looks for its objects.
    void OpenMap() {
        engine::SceneManager::LoadScene(GameLogicSeparated::kMapScene);
        Step(2);
    }
    Map2& Map() const { return *Find("Map2")->GetComponent<Map2>(); }
    // Returns the buttons in child order, which the size test checks to be level order. An entry
    // is null if a child has no Map2Grid.
    std::vector<Map2Grid*> Buttons() const {
        std::vector<Map2Grid*> out;
        engine::Transform& grid = Find("Canvas/Scroll View/Content/GridView")->transform();
        for (int i = 0; i < grid.ChildCount(); ++i)
            out.push_back(grid.GetChild(i)->object().GetComponent<Map2Grid>());
        return out;
    }
    int ChildCount(const std::string& path) const { return Find(path)->transform().ChildCount(); }
    float Scroll() const {
        return Find("Canvas/Scroll View")
            ->GetComponent<engine::ui::ScrollView>()
            ->VerticalNormalizedPosition();
    }
    std::string Text(const std::string& path) const {
        engine::Object* o = Find(path);
        engine::ui::Text* text = o ? o->GetComponent<engine::ui::Text>() : nullptr;
        // Names the path in the result, so a wrong path shows up in the failure message and is not
        // taken for an empty label.
        return text ? text->GetText() : "<missing " + path + ">";
    }
};

// One row holds the reached level, the sections it needs, the sections really built, the content
// height and the number of the last button.
struct Reached {
    int level, sections, built;
    float height;
    int lastButton;
};

class MapSizeTest : public MapTest, public ::testing::WithParamInterface<Reached> {
protected:
    MapSizeTest() : MapTest(GetParam().level) {}
};

TEST_P(MapSizeTest, SectionsHeightScrollAndButtonsFollowTheReachedLevel) {
    const Reached& r = GetParam();
    OpenMap();
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), GameLogicSeparated::kMapScene);
    EXPECT_EQ(UserDataUtil::GetCurrentLevel(), r.level);
    EXPECT_EQ(map2::SectionCount(r.level), r.sections);
    EXPECT_EQ(Map().SectionsBuilt(), r.built);
    EXPECT_EQ(ChildCount("Canvas/Scroll View/Content/BgView"), r.built);
    EXPECT_EQ(ChildCount("Canvas/Scroll View/Content/MapView"), r.built);
    EXPECT_FLOAT_EQ(
        Find("Canvas/Scroll View/Content")->GetComponent<engine::ui::RectTransform>()->SizeDelta().y,
        r.height);

    // One button per reached level, numbered in order, the fifth and tenth of each section as bosses.
    std::vector<Map2Grid*> buttons = Buttons();
    ASSERT_EQ(static_cast<int>(buttons.size()), r.lastButton);
    // The list index starts at 0 and levels at 1, hence i + 1. Every fifth level is a boss.
    for (int i = 0; i < r.lastButton; ++i) {
        ASSERT_NE(buttons[i], nullptr);
        EXPECT_EQ(buttons[i]->m_Level, i + 1);
        // Searching backwards from position 0 can only match at the start, so this asks whether
        // the name begins with GridBoss.
        bool boss = buttons[i]->object().Name().rfind("GridBoss", 0) == 0;
        EXPECT_EQ(boss, (i + 1) % 5 == 0) << "level " << i + 1;
    }

    // The scroll starts a few sections below the reached level and glides up to it.
    int s = (r.level - 1) / 10;
    // For level 35, s is 3 and the scroll range is 3577 - 1136 = 2441, so the start is 511 / 2441,
    // about 0.21, and the end 1788.5 / 2441, about 0.73. For level 1 the start would be negative
    // and is clamped to 0.
    float start = std::clamp(((s - 3) * 511.0f + 511) / (r.height - 1136), 0.0f, 1.0f);
    float end = std::clamp((s * 511.0f + 255.5f) / (r.height - 1136), 0.0f, 1.0f);
    // Read before any more time runs, while the scroll is still at its start. The 2.5 s after it
    // cover the whole glide.
    EXPECT_NEAR(Scroll(), start, 1e-4f);
    RunSeconds(2.5f);
    EXPECT_NEAR(Scroll(), end, 1e-4f);
}

// One section more than needed is built, up to 100 in all. The height is 511 for each needed
// section and two more: (4 + 2) * 511 = 3066 for level 1 and (100 + 2) * 511 = 52122 for level
// 999.
INSTANTIATE_TEST_SUITE_P(Levels, MapSizeTest,
                         ::testing::Values(Reached{1, 4, 5, 3066, 1}, Reached{35, 5, 6, 3577, 35},
                                           Reached{999, 100, 100, 52122, 999}));

class TamperedMapTest : public MapTest {
protected:
    TamperedMapTest() : MapTest(2147483647) {}
};

TEST_F(TamperedMapTest, AStoredLevelPastTheLastOneOpensTheMapOfEveryLevel) {
    OpenMap();
    // The reached level stops at 1000, which means that 999 is cleared. There is no button for
    // 1000, so the map ends at 999 buttons.
    EXPECT_EQ(UserDataUtil::GetCurrentLevel(), 1000);
    EXPECT_EQ(Map().SectionsBuilt(), 100);
    EXPECT_EQ(static_cast<int>(Buttons().size()), 999);
}

class FarMapTest : public MapTest {
protected:
    FarMapTest() : MapTest(999) {}
    // Section i's art: each new section goes in front of the list, so it draws behind those below it.
    const engine::ui::Image* Art(int section) const {
        engine::Transform& view = Find("Canvas/Scroll View/Content/MapView")->transform();
        // The newest section is child 0, so with 100 sections, section 0 is child 99 and section
        // 14 is child 85.
        return view.GetChild(view.ChildCount() - 1 - section)->object().GetComponent<engine::ui::Image>();
    }
};

TEST_F(FarMapTest, SectionFourteenStartsTheTilesAgainAndTheColourPairsWrap) {
    OpenMap();
    const size_t pairs = Map().ColorList().size();
    // Guards the modulo below and makes sure that at least two colours went into the list, as each
    // colour gives two pairs.
    ASSERT_GE(pairs, 4u);
    EXPECT_EQ(Map().BgMaterials().size(), pairs) << "one material per pair, shared by its sections";
    EXPECT_EQ(Art(14)->GetSprite(), Art(0)->GetSprite());
    // Section 13 still has the last of the fourteen tiles; without this check a map with one tile
    // everywhere would pass.
    EXPECT_NE(Art(13)->GetSprite(), Art(0)->GetSprite());
    EXPECT_EQ(Art(14)->GetColor(), Art(14 % pairs)->GetColor());
}

TEST(MapLayoutTest, TheScrollOfLevelOneStartsAtTheBottomAndEndsAPartSectionUp) {
    // The range is 3066 - 1136 = 1930, and the end lies half a section up: 255.5 / 1930, about
    // 0.13.
    EXPECT_FLOAT_EQ(map2::StartScroll(1, 3066), 0.0f);
    EXPECT_NEAR(map2::EndScroll(1, 3066), 255.5f / 1930, 1e-6f);
}

TEST(MapLayoutTest, ColourPairsAlternateSingleAndBlendedAndWrapToTheFirstColour) {
    const engine::Color a(1, 0, 0, 1), b(0, 1, 0, 1), c(0, 0, 1, 1);
    // Each colour gives two pairs, first itself twice and then itself with the next colour. The
    // last blend goes back to the first colour, so the list can repeat without a jump.
    std::vector<map2::ColorPair> pairs = map2::BuildColorPairs({a, b, c});
    std::vector<map2::ColorPair> expected = {{a, a}, {a, b}, {b, b}, {b, c}, {c, c}, {c, a}};
    EXPECT_EQ(pairs, expected);
}

TEST(MapLayoutTest, FewerThanTwoColoursFallBackToADefaultPairAndSaySo) {
    engine::LogCapture capture;
    // Neither an empty list nor a single colour has two colours to blend, so both must give the
    // same four default pairs that a list of two would fill. The second pair has to be a real
    // blend.
    for (const std::vector<engine::Color>& colors :
         {std::vector<engine::Color>{}, std::vector<engine::Color>{engine::Color(1, 0, 0, 1)}}) {
        std::vector<map2::ColorPair> pairs = map2::BuildColorPairs(colors);
        ASSERT_EQ(pairs.size(), 4u);
        EXPECT_NE(pairs[1][0], pairs[1][1]);
    }
    EXPECT_TRUE(capture.Contains("at least two colours"));
}

TEST(MapLayoutTest, EveryLayoutHoldsTenPlacesInsideItsSection) {
    // Layouts are numbered from 1, so the loop includes kLayoutCount.
    for (int t = 1; t <= map2::kLayoutCount; ++t) {
        const std::vector<glm::vec2>& places = map2::LayoutPositions(t);
        ASSERT_EQ(places.size(), 10u);
        // Compares neighbours along the path, the places of consecutive levels, which must be more
        // than 90 apart.
        for (size_t k = 1; k < places.size(); ++k)
            EXPECT_GT(glm::length(places[k] - places[k - 1]), 90) << "buttons overlap in layout " << t;
        for (glm::vec2 p : places) {
            EXPECT_LT(std::abs(p.x), 320 - 48) << "layout " << t;
            EXPECT_GT(p.y, 0);
            EXPECT_LT(p.y, map2::kSectionHeight);
        }
    }
    // Sections count from 0 and tiles from 1, so section 13 takes tile 14 and section 14 starts
    // again at tile 1.
    EXPECT_EQ(map2::TileNumber(13), 14);
    EXPECT_EQ(map2::TileNumber(14), 1);
}

class MapDialogTest : public MapTest {
protected:
    MapDialogTest() : MapTest(12) {}
};

TEST_F(MapDialogTest, TheDialogShowsTheLevelAndItsGemsWithTheFullIconOnceAllAreIn) {
    // Level 1's record holds all its gems, level 2's one, level 3's none (counts from the shipped table).
    std::map<int, int> table = ParseGemTable(*engine::Resources::LoadText(kGemTablePath));
    // Level 1's record is filled up to the count in the table, so the test keeps working if the
    // shipped counts change. Both records are stored before the map opens.
    UserLevelDataV3 all{1, {}}, some{2, {1}};
    for (int g = 0; g < table[1]; ++g) all.gotCrystals.push_back(g);
    UserDataUtil::SetUserLevelData(&all);
    UserDataUtil::SetUserLevelData(&some);
    OpenMap();
    struct Case {
        int level;
        std::string gems;
        bool icon, full;
    };
    auto of = [&](int got, int level) { return std::to_string(got) + "/" + std::to_string(table[level]); };
    for (const Case& c : {Case{1, of(table[1], 1), false, true}, Case{2, of(1, 2), true, false},
                          Case{3, of(0, 3), true, false}}) {
        // The dialog is not closed between the cases, so each call must replace the text and icons
        // left by the level before.
        Map().OnGridClick(c.level);
        EXPECT_TRUE(IsShown("DialogCanvas/MapDialog"));
        EXPECT_EQ(Text("DialogCanvas/MapDialog/Window/Level"), std::to_string(c.level));
        EXPECT_EQ(Text("DialogCanvas/MapDialog/Window/Crystal/Text"), c.gems);
        EXPECT_EQ(IsShown("DialogCanvas/MapDialog/Window/Crystal/Icon"), c.icon) << c.level;
        EXPECT_EQ(IsShown("DialogCanvas/MapDialog/Window/Crystal/IconFull"), c.full) << c.level;
    }
    ASSERT_TRUE(Click("btnClose"));
    EXPECT_FALSE(IsShown("DialogCanvas/MapDialog"));
    // A level above the reached one opens nothing.
    Map().OnGridClick(13);
    EXPECT_FALSE(IsShown("DialogCanvas/MapDialog"));
}

TEST_F(MapDialogTest, TappingALevelButtonOpensItsDialog) {
    OpenMap();
    // The path matches the first boss button in the list.
    ASSERT_TRUE(Click("GridView/GridBoss"));  // the first boss button: level 5
    EXPECT_EQ(Text("DialogCanvas/MapDialog/Window/Level"), "5");
    EXPECT_EQ(Text("Canvas/Scroll View/Content/GridView/GridBoss/Text"), "5");
}

TEST_F(MapDialogTest, WithoutTheGemTableTheDialogShowsNoGemCount) {
    std::filesystem::path previous = engine::Resources::AssetRoot();
    // The process id in the name keeps test processes that run side by side from sharing the
    // directory.
    std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("ballvornel-nomap-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    // The empty root is in place only while the map opens, so the gem table cannot be found. It is
    // put back before the checks, so a failing one cannot leave later tests without assets.
    engine::Resources::SetAssetRoot(empty);
    OpenMap();
    engine::Resources::SetAssetRoot(previous);
    std::filesystem::remove_all(empty);
    EXPECT_TRUE(capture_.Contains(map_common::kCrystalMissing));
    Map().OnGridClick(1);
    EXPECT_EQ(Text("DialogCanvas/MapDialog/Window/Crystal/Text"), "");
    EXPECT_FALSE(IsShown("DialogCanvas/MapDialog/Window/Crystal/Icon"));
    EXPECT_FALSE(IsShown("DialogCanvas/MapDialog/Window/Crystal/IconFull"));
    // The map itself does not depend on the table and still shows a button for each of the 12
    // reached levels.
    EXPECT_EQ(Buttons().size(), 12u);
}

TEST_F(MapDialogTest, TwoQuickTapsOnPlayLoadTheGameOnceAtThatLevel) {
    OpenMap();
    int loads = 0;
    engine::Object* counter = engine::Object::Create("LoadCounter");
    // The counter has to survive the scene change, or it would be gone before it could count the
    // load.
    counter->AddComponent<launcher::KeepAcrossScenes>();
    engine::SceneManager::AddLoadedListener(*counter, [&loads](engine::Scene&, engine::LoadMode) {
        if (engine::SceneManager::ActiveSceneName() == "GameMain") ++loads;
    });
    Map().OnGridClick(7);
    ASSERT_TRUE(engine::ui::ClickButtonByPath("btnPlay"));
    // No frame runs between the two taps, so the dialog is still there and the second tap really
    // reaches the button. The load it might ask for has to be dropped.
    ASSERT_TRUE(engine::ui::ClickButtonByPath("btnPlay"));
    // Enough frames for a second load to show up in the count if there were one.
    Step(3);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(GameMain::s_Level, 7);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "GameMain");
    EXPECT_EQ(Logic().TempLevel(), 7);
}

TEST_F(MapDialogTest, TheMenuMapButtonOpensTheMapAndItsPlayButtonLeadsBack) {
    EXPECT_TRUE(IsShown("Canvas/IdleUI/MainPanel/btnMap"));
    ASSERT_TRUE(Click("btnMap"));
    Step();
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), GameLogicSeparated::kMapScene);
    // The first plain button is level 1, so the way back starts play there although level 12 is
    // stored.
    ASSERT_TRUE(Click("GridView/Grid"));
    ASSERT_TRUE(Click("btnPlay"));
    Step(2);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "GameMain");
    EXPECT_EQ(Logic().TempLevel(), 1);
}

}  // namespace
}  // namespace ballvornel::test
