// The UI components on real widgets, tapped at screen points, and the small behaviours.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_fixture.h"
#include "helper_library/ui/debug_helper.h"
#include "helper_library/ui/disable_at_startup.h"
#include "helper_library/ui/graphic_ignore_raycast.h"
#include "helper_library/ui/screen_fader.h"
#include "helper_library/ui/scroll_to_selected.h"
#include "helper_library/ui/self_destroy.h"
#include "helper_library/ui/u_sliced_image_progress.h"
#include "helper_library/ui/u_toggle_button.h"
#include "helper_library/ui/zero_root_object.h"

namespace helper {
namespace {

using engine::Object;
using engine::Ref;
using namespace engine::ui;

class UiComponentsTest : public UiTest {
protected:
    // The middle of this canvas is screen point (200, 400), which is where the taps below meet the
    // boxes placed at {0, 0}.
    UiComponentsTest() : canvas_(MakeCanvas(400, 800)) {}
    Canvas* canvas_;
};

TEST_F(UiComponentsTest, ATapOnTheToggleFlipsItSwapsTheSpriteAndRaisesTheNewState) {
    Button* button = ButtonBox("Sound", &Of(canvas_), {0, 0}, {120, 80});
    Image* icon = ImageBox("Icon", &Of(button), {0, 0}, {60, 60});
    auto* toggle = Of(button).AddComponent<UToggleButton>();
    // The fields are filled in before the first Step, because the toggle shows its authored state
    // when it starts and needs the image and both sprites by then.
    toggle->button = button;
    toggle->targetImage = icon;
    toggle->onSprite = engine::Sprite::Circle();
    toggle->offSprite = engine::Sprite::Rect();
    toggle->_isOn = true;
    std::vector<bool> raised;
    toggle->onValueChangedEvent.AddListener([&](bool on) { raised.push_back(on); });
    Step();
    EXPECT_EQ(icon->GetSprite(), toggle->onSprite) << "the start shows the authored state";
    // Showing the authored state is not a change, so listeners hear nothing at the start.
    EXPECT_TRUE(raised.empty());

    Tap({200, 400});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(icon->GetSprite(), toggle->offSprite);
    Tap({200, 400});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));

    // The toggle is already on here. Listeners therefore can't take a raised event as proof that
    // the state differs from before.
    toggle->SetIsOn(true);
    EXPECT_EQ(raised, (std::vector<bool>{false, true, true})) << "raised even when nothing changed";
}

TEST_F(UiComponentsTest, TheProgressBarsWidthIsItsFill) {
    auto* progress = Of(canvas_).AddComponent<USlicedImageProgress>();
    progress->progressTransform = Box("Bar", &Of(canvas_), {0, 0}, {500, 40});
    // No frame has run yet, so the fill works without waiting for one. Half of 500 is 250, and the
    // height of 40 stays as it was.
    progress->SetFillAmount(0.5f);
    EXPECT_FLOAT_EQ(progress->progressTransform->Size().x, 250.0f);
    EXPECT_FLOAT_EQ(progress->progressTransform->Size().y, 40.0f);
    EXPECT_FLOAT_EQ(progress->FillAmount(), 0.5f);
    // Values above 1 are kept as given, so a caller that wants a full bar at most has to limit the
    // value itself.
    progress->SetFillAmount(1.2f);
    EXPECT_FLOAT_EQ(progress->FillAmount(), 1.2f) << "not clamped";
}

TEST_F(UiComponentsTest, CenteringAnItemOfAnotherParentMovesItIntoTheContentAndScrollsToIt) {
    RectTransform* view = Box("Levels", &Of(canvas_), {0, 0}, {200, 400});
    auto* scroll = Of(view).AddComponent<ScrollView>();
    RectTransform* content = Box("Content", &Of(view), {0, 0}, {0, 1200});
    content->SetAnchors({0, 1}, {1, 1});
    // With the pivot and both anchors at the top edge, the content hangs down from the top of the
    // view and its local y counts downwards as negative numbers.
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    auto* centre = Of(view).AddComponent<ScrollToSelected>();
    RectTransform* item = Box("Level 7", &Of(canvas_), {0, 0}, {180, 100});

    // The item is made a child of the content only to place it 600 below the content's top. It
    // then goes back to the canvas, so that CenterOnItem meets an item with a foreign parent whose
    // place is still known.
    item->transform().SetParent(&content->transform(), false);
    item->transform().SetLocalPosition({0, -600, 0});
    item->transform().SetParent(&Of(canvas_).transform());
    // No frame runs before the checks, so with 0 as the second argument the scroll position is
    // reached by the time the call returns.
    centre->CenterOnItem(item, 0);
    EXPECT_EQ(item->transform().Parent(), &content->transform());
    EXPECT_EQ(centre->m_SelectedUIRect.get(), item);
    // (1200 - 600) / (1200 - 400) of the way from the bottom.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-4f);
    // A null item is ignored and the earlier selection stays.
    centre->CenterOnItem(nullptr, 0);
    EXPECT_EQ(centre->m_SelectedUIRect.get(), item);
}

TEST_F(UiComponentsTest, TheFaderStartsCoveredUncoversThenCoversAgainAsOftenAsAsked) {
    Image* cover = ImageBox("Cover", &Of(canvas_), {0, 0}, {400, 800});
    auto* fader = Of(cover).AddComponent<ScreenFader>();
    fader->target = cover;
    fader->FadeSpeed = 10;  // a whole fade per second
    Step();
    // The first frame already takes its share off the cover: at one fade per second that is kDt.
    EXPECT_NEAR(cover->GetColor().a, 1 - kDt, 1e-4f) << "covered at the start, uncovering";
    // 32 frames make half a fade below, so a whole one takes 64, and 70 frames are enough to
    // finish it.
    rt_.RunFrames(70, kDt);
    EXPECT_EQ(cover->GetColor().a, 0.0f);
    // The fader sits on the cover's own object, so finishing switches the fader off with it.
    // StartFadeIn has to switch the object on again before anything can move.
    EXPECT_FALSE(Of(cover).ActiveSelf());

    int covered = 0;
    fader->onFadeIn.AddListener([&] { ++covered; });
    // The second round begins with the cover at alpha 1, so the check for 0 shows that StartFadeIn
    // resets it. The count shows that the event comes once for each fade and not only for the
    // first.
    for (int fade = 0; fade < 2; ++fade) {
        fader->StartFadeIn();
        EXPECT_TRUE(Of(cover).ActiveSelf());
        EXPECT_EQ(cover->GetColor().a, 0.0f);
        Step(32);
        EXPECT_NEAR(cover->GetColor().a, 0.5f, 1e-3f) << "fade " << fade;
        Step(40);
        EXPECT_EQ(cover->GetColor().a, 1.0f);
        EXPECT_EQ(covered, fade + 1);
    }
}

TEST_F(UiComponentsTest, AGraphicThatIgnoresHitsLetsATapThroughToTheButtonBehind) {
    Button* behind = ButtonBox("Play", &Of(canvas_), {0, 0}, {200, 100});
    int clicks = 0;
    behind->Clicked().AddListener([&] { ++clicks; });
    // Made after the button on the same canvas and larger than it, so it lies on top and covers
    // the tapped point.
    Image* glass = ImageBox("Glow", &Of(canvas_), {0, 0}, {300, 300});
    Step();
    Tap({200, 400});
    EXPECT_EQ(clicks, 0) << "the image on top takes the hit";
    auto* ignore = Of(glass).AddComponent<GraphicIgnoreRaycast>();
    EXPECT_FALSE(ignore->IsRaycastLocationValid({200, 400}, nullptr));
    Tap({200, 400});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiComponentsTest, SmallBehavioursDestroyAfterTheirTimeSwitchOffAtStartAndMarkNothing) {
    // A Ref turns false once its object is destroyed, which a raw pointer could not show. The
    // other two objects are only switched off or left alone, so plain pointers do for them.
    Ref<Object> timed(Object::Create("Burst"));
    timed->AddComponent<SelfDestroy>()->time = 0.5f;
    Object* hidden = Object::Create("Later");
    hidden->AddComponent<DisableAtStartup>();
    Object* root = Object::Create("Root");
    root->AddComponent<ZeroRootObject>();
    // The first frame starts the three behaviours, and the time of SelfDestroy counts from there.
    // At 64 frames a second, 30 more frames are about 0.47 s and 33 are about 0.52 s, either side
    // of the half second.
    Step();
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_TRUE(root->ActiveSelf());
    Step(30);
    EXPECT_TRUE(timed);
    Step(3);
    EXPECT_FALSE(timed) << "half a second after its first frame";
}

TEST(DebugHelperTest, AReleaseBuildFollowsTheOverrideAndADebugBuildStaysOn) {
    const bool debug = engine::Application::IsDebugBuild();
    EXPECT_EQ(DebugHelper::isDebugBuild(), debug) << "before any override";
    DebugHelper::SetDebugBuild(true);
    EXPECT_TRUE(DebugHelper::isDebugBuild());
    // Taking the override back gives the build's own answer again: true in a debug build, where
    // false can't switch it off, and false in a release build.
    DebugHelper::SetDebugBuild(false);
    EXPECT_EQ(DebugHelper::isDebugBuild(), debug);
}

}  // namespace
}  // namespace helper
