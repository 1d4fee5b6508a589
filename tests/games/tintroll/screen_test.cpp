// The screen of play at every shape the game supports: the maze whole and clear of the top bar, the
// buttons on the screen, and the look the views give tiles and ball.

#include <gtest/gtest.h>

#include "tintroll_fixture.h"

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "games/tintroll/ball/player.h"
#include "games/tintroll/profile/player_account.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/themes/level_color_scheme.h"
#include "games/tintroll/themes/theme_materials.h"
#include "games/tintroll/views/camera_framing.h"

namespace tintroll::test {
namespace {

// The name becomes the suffix of the test's name, where GoogleTest accepts only letters, digits
// and underscores; hence "Nine19_5" for 9:19.5.
struct Shape {
    const char* name;
    glm::ivec2 size;
};

class EveryShape : public TintrollTest, public ::testing::WithParamInterface<Shape> {
protected:
    EveryShape() : TintrollTest(Setup{.screen = GetParam().size}) {}
};

TEST_P(EveryShape, ShowsTheWholeMazeOfEveryLevelBelowTheTopBar) {
    // The first level, the widest loop level turned across, and a generated one.
    for (int level : {0, 30 + 11, 400}) {
        // A running level keeps its number, so the new one takes effect only with the reload.
        Account().CurrentLevel().SetValue(level);
        Reload();
        for (const auto& t : Grid().allTiles) {
            // The positions are fractions of the screen. Sideways, each tile's position must stay
            // 2% inside the edges; vertically it must lie in the band the camera framing reserves,
            // with 3% of tolerance at both ends.
            const glm::vec2 at = ScreenFractionOf(t->transform().Position());
            EXPECT_GT(at.x, 0.02f) << level;
            EXPECT_LT(at.x, 0.98f) << level;
            EXPECT_GT(at.y, CameraFraming::kBottom - 0.03f) << level;
            EXPECT_LT(at.y, CameraFraming::kTop + 0.03f) << level;
        }
    }
}

TEST_P(EveryShape, KeepsTheBackButtonAndTheLevelNumberOnTheScreen) {
    for (const char* path : {"Canvas/SafeArea/BackMMHolder/BackMM", "Canvas/SafeArea/Level"}) {
        engine::Object* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        const engine::Rect r = o->GetComponent<engine::ui::RectTransform>()->ScreenRect();
        EXPECT_GE(r.x, 0) << path;
        EXPECT_GE(r.y, 0) << path;
        // The half pixel allows for rounding in the layout.
        EXPECT_LE(r.x + r.width, static_cast<float>(engine::Screen::Width()) + 0.5f) << path;
        EXPECT_LE(r.y + r.height, static_cast<float>(engine::Screen::Height()) + 0.5f) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, EveryShape,
                         ::testing::Values(Shape{"Nine16", {540, 960}}, Shape{"Nine19_5", {540, 1170}},
                                           Shape{"Three4", {720, 960}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TintrollTest, FloorShowsUnpaintedThenThePaintWallsStayUnseenAndTheBallTakesItsColour) {
    // The expected colours come from the current theme's materials, so the test holds whichever
    // theme is the default.
    const engine::Color paint = ThemeMaterials::Instance()->paintedTileMaterials.at(0)->GetColor();
    const engine::Color ball = ThemeMaterials::Instance()->BallColor;
    for (const auto& t : Grid().allTiles) {
        auto* view = t->object().transform().Find("View")->object().GetComponent<engine::MeshRenderer>();
        // Walls keep their view object but with the renderer off, so their colour is not worth
        // checking.
        if (!t->IsFree()) {
            EXPECT_FALSE(view->Enabled());
            continue;
        }
        // Tested in both directions: a painted tile must have the paint colour and an unpainted
        // one must not. Right after launch the level has both kinds.
        EXPECT_EQ(view->Overrides().GetColor("_Color") == paint, t->IsPainted()) << t->object().Name();
    }
    auto* ballView = Ball().object().transform().Find("View")->object().GetComponent<engine::MeshRenderer>();
    // The colour is read from the renderer's overrides, not from its material, so the material
    // itself need not carry it.
    EXPECT_EQ(ballView->Overrides().GetColor("_Color"), ball);
}

}  // namespace
}  // namespace tintroll::test
