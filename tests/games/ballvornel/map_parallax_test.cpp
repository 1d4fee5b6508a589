// The older parallax map's rules: its grid text, the lines between buttons, its content height, and a
// level button's look for open, locked, current and boss levels.

#include "games/ballvornel/map/map_parallax.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/map/map_grid.h"
#include "template_world.h"

namespace ballvornel::test {
namespace {

TEST(MapParallaxRulesTest, TheGridTextStopsAtTheFirstEmptyLineAndRefusesABrokenLine) {
    // The blank line ends the grid, so "5 6" is not read.
    auto cells = parallax::ParseGridText("1 2\n3 4\n\n5 6\n");
    ASSERT_TRUE(cells.has_value());
    EXPECT_EQ(*cells, (std::vector<glm::ivec2>{{1, 2}, {3, 4}}));
    // One bad line refuses the whole text, including the good lines before it. A line with a
    // single number is refused as well.
    EXPECT_FALSE(parallax::ParseGridText("1 2\nthree 4\n").has_value());
    EXPECT_FALSE(parallax::ParseGridText("12\n").has_value());
}

TEST(MapParallaxRulesTest, GridCellsArePlacedOnAHundredUnitGridLowerOnTheTallScreen) {
    // At a hundred units per cell, (2, 3) gives (200, 300). That leaves an offset of (20, 50), or
    // of (20, 180) when the flag is set.
    EXPECT_EQ(parallax::GridPosition({2, 3}, false), glm::vec2(220, 350));
    EXPECT_EQ(parallax::GridPosition({2, 3}, true), glm::vec2(220, 480));
}

TEST(MapParallaxRulesTest, ALineBetweenButtonsIsShortenedMostAlongTheAxes) {
    struct Case {
        glm::vec2 from, to;
        float angle, length;
    };
    // Lines along an axis lose 100 units and the diagonal loses 71, so 141.4 becomes about 70.4.
    // Two buttons 100 apart leave a line of length 0. The angle runs from the first point to the
    // second, which is why the reversed line gives 180 rather than 0.
    for (const Case& c :
         {Case{{0, 0}, {200, 0}, 0, 200 - 100}, Case{{0, 0}, {0, 200}, 90, 200 - 100},
          Case{{0, 0}, {100, 100}, 45, 141.421356f - 71}, Case{{100, 0}, {0, 0}, 180, 100 - 100}}) {
        parallax::Border b = parallax::BorderBetween(c.from, c.to);
        EXPECT_NEAR(b.angle, c.angle, 1e-3f);
        EXPECT_NEAR(b.length, c.length, 1e-3f);
        // Shortening takes the same amount off both ends, so the centre stays midway between the
        // buttons.
        EXPECT_EQ(b.centre, (c.from + c.to) * 0.5f);
    }
}

TEST(MapParallaxRulesTest, TheContentReachesSixHundredFiftyAboveTheReachedButtonUpToTwelveThousand) {
    std::vector<glm::vec2> positions;
    // Button i sits at 100 * i, and level n is button n - 1. Level 30 is therefore at 2900 and
    // gives 3550.
    for (int i = 0; i < 250; ++i) positions.push_back({0, 100.0f * i});
    EXPECT_FLOAT_EQ(parallax::ContentHeight(positions, 1), 650);
    EXPECT_FLOAT_EQ(parallax::ContentHeight(positions, 30), 2900 + 650);
    // Level 999 lies beyond the 250 positions, and the result is still the cap of 12000.
    EXPECT_FLOAT_EQ(parallax::ContentHeight(positions, 999), 12000);
}

class MapGridTest : public TemplateWorldTest {
protected:
    // Level 10 is reached and level 4 has three gems collected; the cases below build on both. The
    // data is reset before and after because it is shared between tests.
    MapGridTest() {
        UserDataUtil::ResetAll();
        UserDataUtil::SetCurrentLevel(10, true);
        UserLevelDataV3 record{4, {0, 1, 2}};
        UserDataUtil::SetUserLevelData(&record);
    }
    ~MapGridTest() override { UserDataUtil::ResetAll(); }

    // Builds a bare button by hand. The child names must match the paths that MapGrid and the
    // helpers below look up, and MapGrid is added last, when the children are already there.
    MapGrid& Button() {
        engine::Object* o = engine::Object::Create("Grid");
        engine::ui::RequireRect(*o);
        for (const char* name : {"BgOpen", "BgClose", "BgLeast", "Now"})
            engine::Object::Create(name, o)->AddComponent<engine::ui::Image>();
        engine::Object::Create("Level", o)->AddComponent<engine::ui::Text>();
        engine::Object* gems = engine::Object::Create("Crystal", o);
        engine::Object::Create("Text", gems)->AddComponent<engine::ui::Text>();
        for (const char* name : {"Icon", "IconFull", "IconClose"})
            engine::Object::Create(name, gems)->AddComponent<engine::ui::Image>();
        return *o->AddComponent<MapGrid>();
    }
    static bool On(MapGrid& g, const char* path) {
        // ActiveSelf reads the object's own flag, so a hidden parent does not affect the answer.
        // The path must exist, since the result of Find is used unchecked.
        return g.object().transform().Find(path)->object().ActiveSelf();
    }
    static engine::ui::Text& TextAt(MapGrid& g, const char* path) {
        return *g.object().transform().Find(path)->object().GetComponent<engine::ui::Text>();
    }
};

TEST_F(MapGridTest, EachButtonShowsItsStateGemsAndColours) {
    struct Case {
        int level, max;
        const char* bg;
        const char* icon;
        const char* gems;
        engine::Color color;
    };
    // Level 4 has 3 of 3 gems and gets the full icon. Level 10 is the reached one and gets its own
    // background. Levels 10 and 15 use the boss colours, open and closed. A gem maximum of 0
    // leaves the count empty and shows the closed icon even on the open level 2.
    for (const Case& c : {Case{4, 3, "BgOpen", "Crystal/IconFull", "3/3", MapGrid::OPEN_COLOR},
                          Case{3, 5, "BgOpen", "Crystal/Icon", "0/5", MapGrid::OPEN_COLOR},
                          Case{10, 4, "BgLeast", "Crystal/Icon", "0/4", MapGrid::BOSS_OPEN_COLOR},
                          Case{11, 4, "BgClose", "Crystal/IconClose", "0/4", MapGrid::CLOSE_COLOR},
                          Case{15, 0, "BgClose", "Crystal/IconClose", "", MapGrid::BOSS_CLOSE_COLOR},
                          Case{2, 0, "BgOpen", "Crystal/IconClose", "", MapGrid::OPEN_COLOR}}) {
        MapGrid& g = Button();
        g.Setup(c.level, c.max);
        EXPECT_EQ(g.IsOpen(), c.level <= 10);
        for (const char* bg : {"BgOpen", "BgClose", "BgLeast"})
            EXPECT_EQ(On(g, bg), std::string(bg) == c.bg) << c.level << " " << bg;
        // The marker belongs to the reached level alone, not to every open one.
        EXPECT_EQ(On(g, "Now"), c.level == 10);
        for (const char* icon : {"Crystal/Icon", "Crystal/IconFull", "Crystal/IconClose"})
            EXPECT_EQ(On(g, icon), std::string(icon) == c.icon) << c.level << " " << icon;
        EXPECT_EQ(TextAt(g, "Level").GetText(), std::to_string(c.level));
        EXPECT_EQ(TextAt(g, "Crystal/Text").GetText(), c.gems);
        EXPECT_EQ(TextAt(g, "Level").GetColor(), c.color) << c.level;
    }
}

TEST_F(MapGridTest, ATapHandsTheLevelOn) {
    MapGrid& g = Button();
    g.Setup(7, 2);
    int got = 0;
    g.OnClick = [&got](int level) { got = level; };
    // The tap passes on the number given to Setup; the button itself does not open anything here.
    g.OnGridClick();
    EXPECT_EQ(got, 7);
}

}  // namespace
}  // namespace ballvornel::test
