// Tweens of a rectangle's anchored y and of a group's or a graphic's alpha, through the frame loop.

#include "engine/ui/widget_tweens.h"

#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

class WidgetTweensTest : public UiTest {
protected:
    WidgetTweensTest() {
        // Tweens are held globally, not by the fixture, so ones left by an earlier test would go
        // on running in this one.
        Tweens::KillAll();
        box_ = ImageBox("Box", &MakeCanvas()->object(), {40, -100}, {50, 50});
        rect_ = FindRect(box_->object());
        group_ = box_->object().AddComponent<CanvasGroup>();
    }
    // A derived destructor runs before its base's, so the tweens are gone before UiTest is taken
    // down.
    ~WidgetTweensTest() override { Tweens::KillAll(); }

    Image* box_ = nullptr;
    RectTransform* rect_ = nullptr;
    CanvasGroup* group_ = nullptr;
};

TEST_F(WidgetTweensTest, EachReachesItsEndAndLeavesTheRestOfTheWidgetAlone) {
    MoveAnchoredY(*rect_, 60, 0.5f);
    FadeGroup(*group_, 0.25f, 0.5f);
    FadeGraphic(*box_, 0.5f, 0.5f);
    rt_.RunFrames(16, kDt);
    EXPECT_GT(rect_->AnchoredPosition().y, -100);
    EXPECT_LT(rect_->AnchoredPosition().y, 60) << "halfway, still moving";
    rt_.RunFrames(24, kDt);
    // The x of 40 must survive a tween of y, just as the red below must survive a fade of alpha.
    EXPECT_EQ(rect_->AnchoredPosition(), glm::vec2(40, 60));
    EXPECT_FLOAT_EQ(group_->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(box_->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(box_->GetColor().r, 1.0f);
}

TEST_F(WidgetTweensTest, SetAnchoredYKeepsX) {
    SetAnchoredY(*rect_, 7);
    EXPECT_EQ(rect_->AnchoredPosition(), glm::vec2(40, 7));
}

TEST_F(WidgetTweensTest, ATweenDiesWithItsWidget) {
    bool killed = false;
    MoveAnchoredY(*rect_, 60, 1.0f).OnKill([&] { killed = true; });
    // The first test still finds a half-second tween moving after 16 frames, so the 8 frames here
    // cannot end a one-second tween; the kill has to come from destroying the widget.
    rt_.RunFrames(4, kDt);
    Destroy(&box_->object());
    rt_.RunFrames(4, kDt);
    EXPECT_TRUE(killed);
}

}  // namespace
}  // namespace engine::ui
