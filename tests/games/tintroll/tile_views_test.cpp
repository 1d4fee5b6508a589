// What a tile shows as the ball passes: the paint it takes once, the paint animation each pass, the
// wall's light overlay, and the victory sweep from the corner, all on the runtime's settable clock.

#include <gtest/gtest.h>

#include <memory>

#include "tintroll_fixture.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/themes/theme_data.h"
#include "games/tintroll/themes/theme_materials.h"
#include "games/tintroll/views/painted_tile_animator_controller.h"
#include "games/tintroll/views/tile_view.h"

namespace tintroll::test {
namespace {

using helper::EDirection;
using TileAnim = PaintedTileAnimatorController;

// The ball starts at the foot (1, 1); up, then right along the corridor y = 2 leaves (3, 1) unpainted.
const std::vector<std::string> kCorridor = {"#######", "#.....#", "#.#.###", "#######"};

// The helpers find a tile's parts by grid cell at each call, so they still work after a reload.
// The cell must hold a tile that has the part asked for, as the pointers are followed unchecked.
class TileViewsTest : public TintrollTest {
protected:
    TileViewsTest() : TintrollTest(Setup{.levels = {kCorridor}}) {}

    TileView& ViewAt(int x, int y) { return *TileAt(x, y)->object().GetComponentInChildren<TileView>(true); }
    TileAnim& AnimAt(int x, int y) { return *TileAt(x, y)->object().GetComponentInChildren<TileAnim>(true); }
    // The path is taken from the tile's View child, not from the tile itself.
    engine::Object& Part(int x, int y, const char* path) {
        return TileAt(x, y)->object().transform().Find(std::string("View/") + path)->object();
    }
    // A tile's paint is read from the renderer's own overrides, not from its material, which other
    // tiles may share.
    engine::Color FloorColour(int x, int y) {
        return Part(x, y, "Normal").GetComponent<engine::MeshRenderer>()->Overrides().GetColor("_Color");
    }
    std::string State(int x, int y) { return AnimAt(x, y).animator->GetCurrentStateInfo().name; }

    // Plays the level again in a copy of the current theme changed by `edit`.
    template <class Edit>
    void PlayInEditedTheme(Edit edit) {
        // The edit is made on a copy, so the theme that was loaded stays as it was. It must leave
        // the id alone, because the swap below matches by id.
        auto theme = std::make_shared<ThemeData>(*Data().CurrentTheme());
        edit(*theme);
        // The current theme is looked up by its stored id, so the copy has to take the old theme's
        // place in the list or the restarted level would find the unedited one.
        for (auto& t : Data().themes)
            if (t->id == theme->id) t = theme;
        Data().LoadTheme(theme);
        Step(3);
    }
};

TEST_F(TileViewsTest, TheStartTileShowsItsPaintOnceTheMaterialsComeAndItsAnimationEndsAtRest) {
    const engine::Color paint = ThemeMaterials::Instance()->paintedTileMaterials.at(0)->GetColor();
    EXPECT_TRUE(ViewAt(1, 1).WasPainted());
    EXPECT_EQ(FloorColour(1, 1), paint);
    EXPECT_FALSE(ViewAt(2, 1).WasPainted());
    EXPECT_NE(FloorColour(2, 1), paint);
    // Long enough for the start tile's paint animation to run out, so that the checks below see
    // the pose it ends in.
    RunSeconds(0.5f);
    engine::Transform& view = Part(1, 1, "").transform();
    EXPECT_EQ(State(1, 1), "Idle");
    EXPECT_FLOAT_EQ(view.LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(view.LocalScale().x, 1);
}

// The ball crosses (3, 2) twice, first going right and then going back left. The branch at (3, 1)
// is never painted, which keeps the level from being won in between.
TEST_F(TileViewsTest, EveryPassReplaysTheAnimationButThePaintSoundAndEventAreTheFirstPasss) {
    int painted = 0;
    ViewAt(3, 2).onTilePaintedEvent.AddListener([&](const std::shared_ptr<engine::Material>&) { ++painted; });
    const engine::Color paint = ThemeMaterials::Instance()->paintedTileMaterials.at(0)->GetColor();
    Slide(EDirection::Up);
    Slide(EDirection::Right);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(FloorColour(3, 2), paint);
    // The first pass's animation must be over, or its remains would count as a replay.
    RunSeconds(0.5f);
    ASSERT_EQ(State(3, 2), "Idle");
    // A plain swipe, since Slide would wait for the ball to stop and the replay could be over by
    // then. The state is looked at before each further frame.
    Swipe(EDirection::Left);
    bool replayed = false;
    for (int i = 0; i < 30 && !replayed; ++i, Step()) replayed = State(3, 2) == TileAnim::kPaintState;
    EXPECT_TRUE(replayed);
    WaitForRest();
    ASSERT_FALSE(World().IsGameEnded());
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(FloorColour(3, 2), paint);
}

TEST_F(TileViewsTest, WithOneFloorColourEveryTileTakesTheFirstPaintedMaterial) {
    Data().LoadTheme(Data().GetThemeData("disco"));
    Step(3);
    // With a single material the test would prove nothing, so disco must bring several before the
    // flag is turned off.
    ASSERT_GT(ThemeMaterials::Instance()->paintedTileMaterials.size(), 1u);
    PlayInEditedTheme([](ThemeData& t) { t.MultipleFloorColors = false; });
    const engine::Color first = ThemeMaterials::Instance()->paintedTileMaterials.at(0)->GetColor();
    Slide(EDirection::Up);
    Slide(EDirection::Right);
    for (int x = 1; x <= 5; ++x) EXPECT_EQ(FloorColour(x, 2), first) << x;
}

TEST_F(TileViewsTest, WallsShowTheLightOverlayAndPaintShowsTheBackgroundOnlyWithBlockTiles) {
    EXPECT_FALSE(Part(0, 0, "Block/LightBlock").ActiveInHierarchy());
    Slide(EDirection::Up);
    EXPECT_FALSE(Part(1, 2, "Background").ActiveSelf());
    World().WinGame();
    RunSeconds(2);
    EXPECT_FALSE(Part(1, 2, "Background").ActiveSelf()) << "nor the victory animation";

    // The level is built again after the switch, and the win above had moved the stored level on,
    // so it goes back to 0 to play the corridor once more.
    Config().BlockTilesEnabled = true;
    Account().CurrentLevel().SetValue(0);
    Reload();
    engine::Object& light = Part(0, 0, "Block/LightBlock");
    EXPECT_TRUE(light.ActiveInHierarchy());
    EXPECT_EQ(light.GetComponent<engine::MeshRenderer>()->SharedMaterial(), ThemeMaterials::Instance()->BlockTileMaterialLight);
    // Hidden until the ball passes, so the check after the slide can only be met by the paint
    // animation.
    EXPECT_FALSE(Part(1, 2, "Background").ActiveSelf());
    Slide(EDirection::Up);
    EXPECT_TRUE(Part(1, 2, "Background").ActiveSelf()) << "the paint animation shows it";
}

class VictorySweep : public TintrollTest {
protected:
    VictorySweep()
        : TintrollTest(Setup{.levels = {{"##########", "#........#", "#........#", "#........#", "#........#",
                                         "##########"}}}) {}
};

// Rings are counted by the larger of x and y, so (9, 0) and (9, 5) start together. At an even
// pace, nine steps in 1.8 seconds are 0.2 each: ring 8 starts at 1.6 and ring 9 at 1.8, and the
// checks at about 1.7 and 1.9 fall either side of the last one.
TEST_F(VictorySweep, StartsAtTheCornerAndReachesTheLastRingOfATenBySixGridAfterOnePointEightSeconds) {
    ASSERT_EQ(Grid().fieldSizeX, 10);
    World().WinGame();
    Step();
    auto state = [&](int x, int y) {
        return TileAt(x, y)->object().GetComponentInChildren<TileAnim>(true)->animator->GetCurrentStateInfo().name;
    };
    EXPECT_EQ(state(0, 0), TileAnim::kVictoryState);
    RunSeconds(1.7f);
    EXPECT_EQ(state(8, 5), TileAnim::kVictoryState);
    EXPECT_NE(state(9, 0), TileAnim::kVictoryState);
    RunSeconds(0.2f);
    EXPECT_EQ(state(9, 0), TileAnim::kVictoryState);
    EXPECT_EQ(state(9, 5), TileAnim::kVictoryState);
}

}  // namespace
}  // namespace tintroll::test
