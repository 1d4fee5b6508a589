// The screens on phones of three shapes: the view is 10.8 units wide on each, every control and
// label of the cover, the game over, the continue offer and the rate pop-up lies on the screen, the
// buttons do not overlap, and the launcher's promotion panel in the top right covers none of them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coilrun_fixture.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/rect.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "games/coilrun/framework/game/game.h"
#include "games/coilrun/framework/rate/snake_rate_manager.h"
#include "games/coilrun/view/camera_rig.h"
#include "launcher/services/my_ads.h"
#include "launcher/services/views/service_views.h"

namespace coilrun::test {
namespace {

// Runs every test once for each phone shape. The shape goes from the list at the end of the file
// to the fixture's constructor, which resizes the window before the test body starts. The tests
// then bring up one screen after another and call CheckShown, which measures what is visible in
// screen pixels. ShowPromotion has to come before those checks if they are to watch for the
// promotion panel, since it stores the rectangle they compare with.
struct Shape {
    const char* label;
    int width, height;
    float halfHeight;  // of the view, for 10.8 units across
};

class ScreenShapes : public CoilrunTest, public ::testing::WithParamInterface<Shape> {
protected:
    // The base fixture is already built when the window changes size, so two steps are run to let
    // the camera and the layout follow before anything is measured.
    ScreenShapes() {
        engine::Screen::SetWindowSize(GetParam().width, GetParam().height);
        Step(2);
    }
    engine::Rect ScreenArea() const {
        return {0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    }
    // RequireRect takes an object that is not const, hence the cast; only the rectangle is read
    // here.
    static engine::Rect RectOf(const engine::Object& o) { return engine::ui::RequireRect(const_cast<engine::Object&>(o)).ScreenRect(); }

    // Everything drawn on the canvas now, and every button among it.
    void CheckShown(const std::string& what) {
        SCOPED_TRACE(what);
        const engine::Rect screen = ScreenArea();
        std::vector<engine::Rect> buttons;
        for (engine::ui::Graphic* g : Find("Canvas")->GetComponentsInChildren<engine::ui::Graphic>(false)) {
            const engine::Object& o = g->object();
            if (o.Name() == "TapArea" || o.Name() == "Dim" || o.Name() == "Backdrop") continue;  // they fill the screen on purpose
            const engine::Rect at = RectOf(o);
            // Both corners are drawn in by half a pixel, so that an element flush with the edge,
            // or past it by a rounding error, still counts as on the screen. On a width of 450, a
            // right edge at 450.4 is tested at 449.9 and passes.
            EXPECT_TRUE(screen.Contains(at.Min() + glm::vec2(0.5f)) && screen.Contains(at.Max() - glm::vec2(0.5f)))
                << o.Path() << " at " << at.XMin() << "," << at.YMin() << " - " << at.XMax() << "," << at.YMax();
            EXPECT_FALSE(promotion_.Overlaps(at)) << o.Path() << " under the promotion panel " << promotion_.XMin() << "," << promotion_.YMin() << " vs " << at.XMin() << "," << at.XMax() << " " << at.YMin();
        }
        for (engine::ui::Button* b : Find("Canvas")->GetComponentsInChildren<engine::ui::Button>(false)) {
            // Dim is a button that fills the screen, so it would overlap all the others.
            if (b->object().Name() == "Dim") continue;
            const engine::Rect at = RectOf(b->object());
            // Each button is compared with those before it, so every pair is tested once.
            for (const engine::Rect& other : buttons) EXPECT_FALSE(at.Overlaps(other)) << b->object().Path();
            buttons.push_back(at);
        }
    }

    void ShowPromotion() {
        engine::Object* o = engine::Object::Create("Promotion");
        auto* ads = o->AddComponent<launcher::MyAds>();
        launcher::BuildServiceViews(*ads);
        ads->Show(launcher::MyAds::kShowTopRight);
        // The panel needs to be laid out before its rectangle is read. It is read only once, so
        // the checks rely on the panel staying where it is.
        Step(2);
        promotion_ = RectOf(*ads->Panels()[launcher::MyAds::kShowTopRight].get());
    }

    // Stays an empty rectangle at the origin in tests that do not call ShowPromotion.
    engine::Rect promotion_{0, 0, 0, 0};
};

TEST_P(ScreenShapes, TheViewIsTenPointEightUnitsWide) {
    const engine::Camera& camera = *engine::Camera::Main();
    EXPECT_NEAR(camera.OrthographicSize(), GetParam().halfHeight, 1e-3f);
    // With the camera centred on x = 0, half of the 10.8 units lies on each side, so -5.4 and 5.4
    // must land on the screen's edges.
    const glm::vec3 left = camera.WorldToScreenPoint({-5.4f, 0, 0});
    const glm::vec3 right = camera.WorldToScreenPoint({5.4f, 0, 0});
    EXPECT_NEAR(left.x, 0, 0.5f);
    EXPECT_NEAR(right.x, static_cast<float>(engine::Screen::Width()), 0.5f);
    EXPECT_FLOAT_EQ(CameraAdaptSizeToKeepSameWidth::HalfHeightFor(10.8f, 1080, 1920), 9.6f);
}

TEST_P(ScreenShapes, EveryScreenFitsAndThePromotionPanelCoversNothing) {
    ShowPromotion();
    CheckShown("cover");
    StartPlay();
    CheckShown("play");
    // Set before the balls are lost, so that a rewarded video is ready when the continue offer is
    // due.
    Ads("video-ready");
    LoseEveryBall(*PlaceBlock(HeadAt() + glm::vec3(0, 1.5f, 0), 40));
    Step();
    ASSERT_TRUE(IsShown("Canvas/SafeArea/Continue/ContinueOffer"));
    CheckShown("continue offer");
    // Turning down the offer is what leads on to the game-over screen checked next.
    ASSERT_TRUE(Click("NoThanks"));
    CheckShown("game over");
    RateKit::SnakeRateManager::Instance()->AskToRate();
    Step();
    ASSERT_TRUE(IsShown("Canvas/SafeArea/Rate/RatePopUp"));
    CheckShown("rate pop-up");
}

TEST_P(ScreenShapes, TheOptionsMenuOpensAndClosesFromItsButton) {
    ASSERT_TRUE(Click("OptionsButton"));
    EXPECT_TRUE(IsShown("Canvas/SafeArea/Options/OptionsPanel"));
    CheckShown("options");
    // The same button closes the menu, so it must still take clicks while the panel is open.
    ASSERT_TRUE(Click("OptionsButton"));
    EXPECT_FALSE(IsShown("Canvas/SafeArea/Options/OptionsPanel"));
}

// The half height is 5.4 * height / width: 5.4 * 800 / 450 = 9.6, 5.4 * 780 / 360 = 11.7 and 5.4 *
// 800 / 600 = 7.2.
INSTANTIATE_TEST_SUITE_P(Phones, ScreenShapes,
                         ::testing::Values(Shape{"tall_9_16", 450, 800, 9.6f}, Shape{"taller_9_19_5", 360, 780, 11.7f},
                                           Shape{"wide_3_4", 600, 800, 7.2f}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace coilrun::test
