/*
 * Presses, drags and scripts a scroll view over tall content and checks where the content ends up.
 * The fixture builds the view, and the tests push touches through UiTest, where each touch event
 * runs one frame, so distances per event also set the speed of a fling. Results are read as the
 * content's anchored y, which grows as the content moves up, and as the normalised position, which
 * runs from 1 at the top to 0 at the bottom. The elastic, clamped and scrollbar cases start from
 * the same layout.
 */
#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/event_trigger.h"
#include "engine/ui/mask.h"
#include "engine/ui/scrollbar.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

// A 200x400 vertical scroll view in the middle of a 400x800 screen, over 1200 units of content
// anchored to its top: the view shows screen y 200..600.
class ScrollViewTest : public UiTest {
protected:
    // The content's anchors span the view's top edge, so a width delta of 0 means the view's full
    // 200 units. With the pivot at its top centre, an anchored y of 0 puts its top on the view's
    // top at screen y 600, and 1200 - 400 leaves 800 units to scroll.
    ScrollViewTest() {
        canvas = MakeCanvas(400, 800);
        RectTransform* view = Box("Scroll", &Of(canvas), {0, 0}, {200, 400});
        Of(view).AddComponent<Image>();
        Of(view).AddComponent<Mask>();
        scroll = Of(view).AddComponent<ScrollView>();
        content = Box("Content", &Of(view), {0, 0}, {0, 1200});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->ValueChanged().AddListener([this](glm::vec2 p) { values.push_back(p.y); });
    }

    Canvas* canvas;
    ScrollView* scroll;
    RectTransform* content;
    // The vertical position from each change the view reports, oldest first.
    std::vector<float> values;
};

TEST_F(ScrollViewTest, NormalisedPositionZeroIsTheBottom) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);  // content top at the view's top
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->AnchoredPosition().y, 800, 1e-3f);
    EXPECT_NEAR(content->ScreenRect().y, 200, 1e-3f);  // its bottom at the view's bottom
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-5f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->AnchoredPosition().y, 600, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-5f);
}

// Content of 100 in a view of 400 leaves no distance to divide by, so the position reads a plain
// 0. The ten frames would show any later drift from the ignored 0.5.
TEST_F(ScrollViewTest, ContentThatFitsReadsZeroAndDoesNotMove) {
    content->SetSizeDelta({0, 100});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    Step(10);
    EXPECT_EQ(content->AnchoredPosition(), glm::vec2(0.0f));
}

TEST_F(ScrollViewTest, DraggingMovesTheContentWithThePointer) {
    Step();
    Down({200, 400});
    Move({200, 420});  // past the drag threshold: the drag starts here
    Move({200, 520});
    EXPECT_TRUE(scroll->Dragging());
    // Only the 100 units from 420 to 520 count; the 20 that started the drag do not move the
    // content. The position is then 1 - 100 / 800 = 0.875.
    EXPECT_NEAR(content->AnchoredPosition().y, 100, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 100.0f / 800, 1e-4f);
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back(), 1 - 100.0f / 800, 1e-4f);
    Up({200, 520});
    EXPECT_FALSE(scroll->Dragging());
}

TEST_F(ScrollViewTest, ADragOverAButtonScrollsInsteadOfClicking) {
    Button* b = ButtonBox("Level", &Of(content), {0, -100}, {100, 100});
    // Box anchors at the parent's centre. Moving the anchors to the content's top centre makes the
    // -100 count from there, so the button's centre is at screen y 600 - 100 = 500, under the
    // finger.
    Of(b).GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    int clicks = 0;
    b->Clicked().AddListener([&] { ++clicks; });
    auto* trigger = Of(b).AddComponent<EventTrigger>();
    int downs = 0;
    trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) { ++downs; });
    Step();
    Down({200, 500});
    EXPECT_TRUE(b->IsPressed());
    Move({200, 560});
    Move({200, 580});
    // Starting the drag takes the press away from the button, so lifting the finger over it is no
    // click. The trigger on the same object has still heard the one press.
    EXPECT_FALSE(b->IsPressed());
    Up({200, 580});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(downs, 1);
    EXPECT_GT(content->AnchoredPosition().y, 10);
    // A tap that stays put still clicks.
    Tap({200, 500 + content->AnchoredPosition().y});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AFlingCoastsAndSpringsBackAtTheEnd) {
    Step();
    Down({200, 300});
    Move({200, 320});
    // Four moves of 60 units, one per frame of 1/64 s, give a speed of about 3840 units a second.
    // They carry the content some 240 of its 800 units, leaving room to coast after the release.
    for (int i = 1; i <= 4; ++i) Move({200, 320 + 60.0f * i});
    Up({200, 560});
    float released = content->AnchoredPosition().y;
    Step();
    EXPECT_GT(content->AnchoredPosition().y, released);  // still moving
    EXPECT_GT(scroll->Velocity().y, 0);
    // Six seconds of frames, enough for the coasting, the overshoot and the spring to finish, so
    // that the velocity is exactly zero.
    Step(64 * 6);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f));
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-3f);  // overshot the bottom and came back
}

// Content already at its top is pulled down by 100 units after the drag starts. It follows only
// part of the way, and one second of frames after the release brings it back.
TEST_F(ScrollViewTest, ElasticContentPulledPastTheTopReturns) {
    Step();
    Down({200, 500});
    Move({200, 480});
    Move({200, 380});
    EXPECT_LT(content->AnchoredPosition().y, 0);
    EXPECT_GT(content->AnchoredPosition().y, -100);  // the band gives less than the pull
    Up({200, 380});
    Step(64);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
}

// The same pull as in the elastic case, but the content must not leave 0 even while the finger is
// down.
TEST_F(ScrollViewTest, ClampedContentStopsAtItsEdges) {
    scroll->SetMovementType(MovementType::Clamped);
    Step();
    Down({200, 500});
    Move({200, 480});
    Move({200, 380});
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
    Up({200, 380});
}

TEST_F(ScrollViewTest, AScrollbarFollowsAndDrivesThePosition) {
    RectTransform* track = Box("Bar", &Of(canvas), {150, 0}, {20, 400});
    RectTransform* handle = Box("Handle", &Of(track), {0, 0}, {0, 0});
    auto* bar = Of(track).AddComponent<Scrollbar>();
    bar->SetDirection(SliderDirection::BottomToTop);
    bar->SetHandleRect(handle);
    scroll->SetVerticalScrollbar(bar);
    Step();
    // The handle's share of the track is the visible share of the content, 400 / 1200, or a third.
    EXPECT_NEAR(bar->Size(), 400.0f / 1200, 1e-4f);
    EXPECT_NEAR(bar->Value(), 1.0f, 1e-4f);
    // Setting the bar moves the content at once, with no frame in between: 0.5 of the 800 units
    // puts it at y 400.
    bar->SetValue(0.5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_NEAR(content->AnchoredPosition().y, 400, 1e-3f);
}

}  // namespace
}  // namespace engine::ui
