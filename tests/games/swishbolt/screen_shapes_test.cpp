// Swishbolt's home screen on phones of other shapes: what hides by sliding away stays off the screen,
// and the launcher's promotion panel covers none of the home screen's controls and pictures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/rect.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "launcher/services/my_ads.h"
#include "launcher/services/views/service_views.h"
#include "swishbolt_fixture.h"

namespace swishbolt::test {
namespace {

// One phone shape: the window size in pixels, and a label that becomes part of the test's name.
struct Shape {
    const char* label;
    int width, height;
};

// The base fixture has already opened the game at its own window size when this constructor
// resizes the window, so the layout has to follow a live change. The two frames give it time to do
// so before a test measures anything.
class ScreenShapes : public SwishboltTest, public ::testing::WithParamInterface<Shape> {
protected:
    ScreenShapes() {
        engine::Screen::SetWindowSize(GetParam().width, GetParam().height);
        Step(2);
    }
    // Read from Screen at each call and not from the Shape, because the game renders at a size
    // that can differ from the window's.
    engine::Rect ScreenArea() const {
        return {0, 0, static_cast<float>(engine::Screen::Width()),
                static_cast<float>(engine::Screen::Height())};
    }
    static engine::Rect RectOf(engine::Object* o) { return engine::ui::RequireRect(*o).ScreenRect(); }
};

TEST_P(ScreenShapes, TheHiddenTimerBarLiesAboveTheScreen) {
    engine::Object* bar = Find("Canvas/TimerBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(RectOf(bar).Overlaps(ScreenArea())) << "bar bottom " << RectOf(bar).YMin();
    // The same after a run slid it in and out again.
    StartGame();
    // Shows that the overlap check can succeed, so the two checks for a hidden bar are not passing
    // on a wrong rectangle.
    EXPECT_TRUE(RectOf(bar).Overlaps(ScreenArea()));
    ASSERT_TRUE(Click("Pause"));
    ASSERT_TRUE(Click("Quit"));
    // Leaves time for the bar to slide out and the home screen to return before measuring again.
    RunSeconds(2);
    ASSERT_TRUE(IsShown("Canvas/Home"));
    EXPECT_FALSE(RectOf(bar).Overlaps(ScreenArea())) << "bar bottom " << RectOf(bar).YMin();
    EXPECT_FLOAT_EQ(Ui().references.scoreContainer->Alpha(), 0);
}

TEST_P(ScreenShapes, ThePromotionPanelCoversNoControlOrPictureOfTheHome) {
    // The panel belongs to the launcher and not to this scene, so the test builds it the way the
    // launcher's services do.
    engine::Object* promotion = engine::Object::Create("Promotion");
    auto* ads = promotion->AddComponent<launcher::MyAds>();
    launcher::BuildServiceViews(*ads);
    ads->Show(launcher::MyAds::kShowMidleRight);
    Step(2);
    engine::Object* panel = ads->Panels()[launcher::MyAds::kShowMidleRight].get();
    ASSERT_TRUE(panel->ActiveInHierarchy());
    engine::Rect at = RectOf(panel);
    // A panel flush with the right or top edge has a Max equal to the screen's size, which may not
    // count as inside, so that corner is moved in by one pixel.
    EXPECT_TRUE(ScreenArea().Contains(at.Min()) && ScreenArea().Contains(at.Max() - glm::vec2(1)))
        << "the panel is on the screen";
    std::vector<engine::ui::Graphic*> shown =
        Find("Canvas/Home")->GetComponentsInChildren<engine::ui::Graphic>(false);
    // The best score sits beside Home in the canvas, not under it, so the search through Home's
    // children misses it and it is added here.
    engine::Object* best = Find("Canvas/BestScore");
    ASSERT_NE(best, nullptr);
    shown.push_back(best->GetComponent<engine::ui::Graphic>());
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_GT(shown.size(), 10u);
    for (engine::ui::Graphic* graphic : shown) {
        engine::Rect other = RectOf(&graphic->object());
        EXPECT_FALSE(at.Overlaps(other)) << graphic->object().Path();
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenShapes,
                         ::testing::Values(Shape{"tall_9_16", 450, 800}, Shape{"taller_9_19_5", 360, 780},
                                           Shape{"wide_3_4", 600, 800}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique, hence labels such as
                             // "tall_9_16".
                             return std::string(info.param.label);
                         });

}  // namespace
}  // namespace swishbolt::test
