/*
 * Feeds simulated touches and mouse moves to the UI event system and checks which widget gets
 * them. A test builds canvases and boxes, taps screen points, and compares the names its buttons
 * recorded, the hits a raycast returns or the quads that were drawn. Boxes are placed by their
 * offset from the parent's centre, so {0, 0} on a canvas is screen point (200, 400), and y grows
 * upwards. Down and Up also run a frame, so input has been handled when they return.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/selectable.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

// Buttons share one click list, so a test can check the order of clicks as well as who got them.
class EventRoutingTest : public UiTest {
protected:
    // Counts the clicks of a button under its name.
    Button* Counted(Button* b) {
        // The name is copied when the listener is added, so a click records it without going back
        // to the button.
        b->Clicked().AddListener([this, name = Of(b).Name()] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
};

TEST_F(EventRoutingTest, OnlyTheLastSiblingUnderThePointerTakesThePress) {
    Canvas* canvas = MakeCanvas();
    // Below covers x from 100 to 300 and Above covers 150 to 350. Thus 230 lies in both and 110
    // only in the lower one.
    Button* below = Counted(ButtonBox("Below", &Of(canvas), {0, 0}, {200, 200}));
    Counted(ButtonBox("Above", &Of(canvas), {50, 0}, {200, 200}));
    Tap({230, 400});
    EXPECT_EQ(clicks, std::vector<std::string>{"Above"});
    Tap({110, 400});  // only the lower one is there
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));

    clicks.clear();
    Of(below).transform().SetAsLastSibling();
    Tap({230, 400});
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"});
}

TEST_F(EventRoutingTest, AWidgetWithoutHandlersStillCoversWhatIsBelow) {
    Canvas* canvas = MakeCanvas();
    Counted(ButtonBox("Play", &Of(canvas), {0, 0}, {200, 200}));
    // Toast covers x from 150 to 250 in front of Play, which reaches 300. The tap at 200 is
    // swallowed although Toast has no handler; the one at 280 passes beside it.
    ImageBox("Toast", &Of(canvas), {0, 0}, {100, 100});
    Tap({200, 400});
    EXPECT_TRUE(clicks.empty());
    Tap({280, 400});
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

TEST_F(EventRoutingTest, TheCanvasWithTheHigherSortOrderIsOnTop) {
    // High is made first, so if creation order decided, with the later canvas on top, LowButton
    // would get the tap.
    Canvas* high = MakeCanvas(400, 800, "High");
    high->SetSortingOrder(5);
    Counted(ButtonBox("HighButton", &Of(high), {0, 0}, {100, 100}));
    Canvas* low = MakeCanvas(400, 800, "Low");
    Counted(ButtonBox("LowButton", &Of(low), {0, 0}, {100, 100}));
    Tap({200, 400});
    EXPECT_EQ(clicks, std::vector<std::string>{"HighButton"});
    // Drawn in the same order: the low canvas first.
    ASSERT_EQ(Draw2D::SortedCommands().size(), 2u);
    EXPECT_LT(Draw2D::SortedCommands()[0]->quad.sortKey, Draw2D::SortedCommands()[1]->quad.sortKey);
}

TEST_F(EventRoutingTest, ANestedCanvasWithOverrideSortingLiftsItsSubtree) {
    Canvas* canvas = MakeCanvas();
    RectTransform* popup = Box("Popup", &Of(canvas), {0, 0}, {100, 100});
    Canvas* nested = Of(popup).AddComponent<Canvas>();
    // Without the override, Later would win as the last sibling; with it, the whole popup subtree
    // sorts by its own order of 10.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(10);
    Counted(ButtonBox("PopupButton", &Of(popup), {0, 0}, {100, 100}));
    Counted(ButtonBox("Later", &Of(canvas), {0, 0}, {100, 100}));
    Tap({200, 400});
    EXPECT_EQ(clicks, std::vector<std::string>{"PopupButton"});
}

TEST_F(EventRoutingTest, AClickNeedsTheReleaseOverThePressedButton) {
    Canvas* canvas = MakeCanvas();
    Counted(ButtonBox("Play", &Of(canvas), {0, 0}, {100, 100}));
    // Slides off and is released outside.
    Down({200, 400});
    // The button covers y from 350 to 450, so 600 is well outside it.
    Move({200, 600});
    Up({200, 600});
    EXPECT_TRUE(clicks.empty());
    // Pressed outside, released inside.
    Down({200, 600});
    Move({200, 400});
    Up({200, 400});
    EXPECT_TRUE(clicks.empty());
    // Slides off and back on.
    Down({200, 400});
    Move({200, 600});
    Move({205, 405});
    // The press is remembered while the finger is away, so returning before the release still
    // counts. The point need not be the one first pressed.
    Up({205, 405});
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

TEST_F(EventRoutingTest, TheClickComesOnTheReleaseFrame) {
    Canvas* canvas = MakeCanvas();
    Counted(ButtonBox("Play", &Of(canvas), {0, 0}, {100, 100}));
    Down({200, 400});
    // Holding for several frames must not click; the count is then read right after Up, with no
    // extra Step.
    Step(3);
    EXPECT_TRUE(clicks.empty());
    Up({200, 400});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventRoutingTest, DisabledButtonsAndGroupsDoNotClick) {
    Canvas* canvas = MakeCanvas();
    Button* b = Counted(ButtonBox("Play", &Of(canvas), {0, 0}, {100, 100}));
    b->SetInteractable(false);
    Tap({200, 400});
    EXPECT_TRUE(clicks.empty());
    b->SetInteractable(true);
    // The group sits on the canvas object, an ancestor of the button, and its flag must hold for
    // the button although the button itself is interactable again.
    auto* group = Of(canvas).AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({200, 400});
    EXPECT_TRUE(clicks.empty());
    group->SetInteractable(true);
    Tap({200, 400});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventRoutingTest, AGroupThatDoesNotBlockLetsHitsThrough) {
    Canvas* canvas = MakeCanvas();
    Counted(ButtonBox("Under", &Of(canvas), {0, 0}, {100, 100}));
    RectTransform* overlay = Box("Overlay", &Of(canvas), {0, 0}, {400, 800});
    ImageBox("Shade", &Of(overlay), {0, 0}, {400, 800});
    auto* group = Of(overlay).AddComponent<CanvasGroup>();
    // The flag is set on the overlay but has to reach its child Shade, which covers the whole
    // screen. A hit count of 1 shows that Shade is left out of the raycast, not merely passed over
    // for the click.
    group->SetBlocksRaycasts(false);
    Tap({200, 400});
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(EventSystem::HitCount({200, 400}), 1);
}

TEST_F(EventRoutingTest, InactiveAndNonTargetWidgetsTakeNoHits) {
    Canvas* canvas = MakeCanvas();
    Image* a = ImageBox("A", &Of(canvas), {0, 0}, {100, 100});
    Image* b = ImageBox("B", &Of(canvas), {0, 0}, {100, 100});
    Image* c = ImageBox("C", &Of(canvas), {0, 0}, {100, 100});
    // B and C both lie in front of A at the same place, so A can be the only hit only if each of
    // them is skipped for its own reason.
    b->SetRaycastTarget(false);
    Of(c).SetActive(false);
    std::vector<RaycastResult> hits = EventSystem::RaycastAll({200, 400});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object.get(), &Of(a));
    EXPECT_EQ(EventSystem::HitCount({10, 10}), 0);
}

TEST_F(EventRoutingTest, RaycastListsHitsTopmostFirst) {
    Canvas* canvas = MakeCanvas();
    Image* a = ImageBox("A", &Of(canvas), {0, 0}, {100, 100});
    // B is a child of A, so it lies above A but below A's later sibling C. All three cover (200,
    // 400), which gives the order C, B, A.
    Image* b = ImageBox("B", &Of(a), {0, 0}, {50, 50});
    Image* c = ImageBox("C", &Of(canvas), {20, 0}, {100, 100});
    std::vector<RaycastResult> hits = EventSystem::RaycastAll({200, 400});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].graphic.get(), c);
    EXPECT_EQ(hits[1].graphic.get(), b);
    EXPECT_EQ(hits[2].graphic.get(), a);
}

// Refuses hits on the left half of its rectangle.
class RightHalfOnly : public Component, public RaycastFilter {
public:
    bool AcceptsHit(glm::vec2 p, const Camera*) const override {
        // The point is compared with the rectangle's centre in screen coordinates; a hit exactly
        // on the centre line is accepted.
        return p.x >= RequireRect(object()).ScreenRect().Center().x;
    }
};

TEST_F(EventRoutingTest, ARaycastFilterCanRefuseHits) {
    Canvas* canvas = MakeCanvas();
    Counted(ButtonBox("Under", &Of(canvas), {0, 0}, {200, 200}));
    Button* over = Counted(ButtonBox("Over", &Of(canvas), {0, 0}, {100, 100}));
    Of(over).AddComponent<RightHalfOnly>();
    // Over is centred on x = 200. At 190 its filter refuses and the hit falls through to Under; at
    // 210 it accepts.
    Tap({190, 400});
    Tap({210, 400});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Under", "Over"}));
}

TEST_F(EventRoutingTest, AMaskClipsTheHitsOfItsChildren) {
    Canvas* canvas = MakeCanvas();
    RectTransform* window = Box("Window", &Of(canvas), {0, 0}, {100, 100});
    Of(window).AddComponent<Mask>();
    Counted(ButtonBox("Inside", &Of(window), {0, 0}, {40, 40}));
    // This button is centred on (200, 500), while the window ends at y = 450. The first tap is
    // therefore inside the button but outside the mask, and must not click.
    Counted(ButtonBox("Outside", &Of(window), {0, 100}, {40, 40}));
    Tap({200, 500});
    Tap({200, 400});
    EXPECT_EQ(clicks, std::vector<std::string>{"Inside"});
}

TEST_F(EventRoutingTest, AnEventTriggerAddedAtRunTimeGetsItsEvents) {
    Canvas* canvas = MakeCanvas();
    Image* pad = ImageBox("Pad", &Of(canvas), {0, 0}, {400, 800});
    // Lets a frame pass while the pad has no trigger, so the trigger is truly a late addition.
    Step();
    auto* trigger = Of(pad).AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->AddListener(EventTriggerType::PointerDown,
                         [&](PointerEventData& d) { seen.push_back("down " + std::to_string(d.pointerId)); });
    trigger->AddListener(EventTriggerType::PointerUp, [&](PointerEventData&) { seen.push_back("up"); });
    Tap({100, 100}, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 2", "up"}));
}

// Records, in its per-frame hook, what the event system says about finger 0.
class OverUiProbe : public Component {
public:
    // Runs once per frame, so the list holds one answer for each frame in order.
    void OnUpdate() override { seen.push_back(EventSystem::IsPointerOverUI(0)); }
    std::vector<bool> seen;
};

TEST_F(EventRoutingTest, PointerOverUiIsCurrentBeforePerFrameHooks) {
    Canvas* canvas = MakeCanvas();
    ImageBox("Panel", &Of(canvas), {0, 0}, {100, 100});
    auto* probe = Object::Create("Probe")->AddComponent<OverUiProbe>();
    Step();
    Down({200, 400});
    Up({200, 400});
    Step();
    Down({10, 10});
    Up({10, 10});
    // The six frames are Step, Down, Up, Step, Down, Up. The finger still counts as over the panel
    // in its release frame and is gone in the next; the last two frames touch (10, 10), which
    // misses the panel.
    EXPECT_EQ(probe->seen, (std::vector<bool>{false, true, true, false, false, false}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(EventRoutingTest, TheMouseHoversAndEachFingerIsItsOwnPointer) {
    Canvas* canvas = MakeCanvas();
    Button* b = ButtonBox("Play", &Of(canvas), {0, 0}, {100, 100});
    // A pushed move takes effect only when a frame handles it, hence the Step after it.
    Input::PushMouseMove(200, 400);
    Step();
    EXPECT_TRUE(b->IsHighlighted());
    EXPECT_TRUE(EventSystem::IsPointerOverUI(kMouseLeftPointer));
    Input::PushMouseMove(10, 10);
    Step();
    EXPECT_FALSE(b->IsHighlighted());

    Down({200, 400}, 1);
    EXPECT_TRUE(b->IsPressed());
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
    // Finger 1 is on the button, and that must not leak into the answer for finger 0.
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
    Up({200, 400}, 1);
    EXPECT_FALSE(b->IsPressed());
}

TEST_F(EventRoutingTest, APressedButtonDrawsSmallerAndDarker) {
    Canvas* canvas = MakeCanvas();
    Button* b = ButtonBox("Play", &Of(canvas), {0, 0}, {100, 100});
    ImageBox("Icon", &Of(b), {0, 0}, {40, 40});
    Step();
    // The button's own quad comes first and its child icon second; the indexes below rely on this
    // order.
    ASSERT_EQ(Draw2D::Commands().size(), 2u);
    EXPECT_EQ(Draw2D::Commands()[0].quad.rect, engine::Rect(150, 350, 100, 100));
    EXPECT_EQ(Draw2D::Commands()[0].quad.color, Color::White());

    Down({200, 400});
    Step(10);  // past the colour fade
    ASSERT_EQ(Draw2D::Commands().size(), 2u);
    // These refer into the list of drawn commands, which later frames fill anew, so the checks
    // after the release fetch the commands again.
    const QuadCommand& body = Draw2D::Commands()[0].quad;
    const QuadCommand& icon = Draw2D::Commands()[1].quad;
    // Pressing scales the button to 0.95 about its centre, and the child shrinks along: 100
    // becomes 95 and 40 becomes 38.
    EXPECT_NEAR(body.rect.width, 95, 1e-3f);
    EXPECT_NEAR(body.rect.Center().x, 200, 1e-3f);
    EXPECT_NEAR(icon.rect.width, 38, 1e-3f);
    EXPECT_LT(body.color.r, 0.9f);
    EXPECT_EQ(icon.color, Color::White());  // only the target graphic is tinted

    Up({200, 400});
    Step(10);
    EXPECT_EQ(Draw2D::Commands()[0].quad.rect, engine::Rect(150, 350, 100, 100));
    EXPECT_EQ(Draw2D::Commands()[0].quad.color, Color::White());
}

TEST_F(EventRoutingTest, AButtonMayDestroyItselfInItsClick) {
    Canvas* canvas = MakeCanvas();
    Button* b = ButtonBox("Close", &Of(canvas), {0, 0}, {100, 100});
    Object* o = &Of(b);
    // The listener destroys the button that is still calling it, so the event code must get
    // through the rest of the click without it. The Step after the tap checks that the next frame
    // does not reach for it either.
    b->Clicked().AddListener([o] { DestroyImmediate(o); });
    Tap({200, 400});
    Step();
    EXPECT_EQ(EventSystem::HitCount({200, 400}), 0);
}

TEST_F(EventRoutingTest, DisabledEventsDeliverNothing) {
    Canvas* canvas = MakeCanvas();
    Button* b = Counted(ButtonBox("Play", &Of(canvas), {0, 0}, {100, 100}));
    Down({200, 400});
    EventSystem::SetEnabled(false);
    // Disabling takes effect at once, without a frame in between. The later Up and Tap are ignored
    // and not saved up: after enabling, one tap gives exactly one click.
    EXPECT_FALSE(b->IsPressed());  // released, without a click
    Up({200, 400});
    Tap({200, 400});
    EXPECT_TRUE(clicks.empty());
    EventSystem::SetEnabled(true);
    Tap({200, 400});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventRoutingTest, ACameraCanvasTakesHitsThroughItsCamera) {
    Screen::SetWindowSize(400, 800);
    Object* camObject = Object::Create("Camera");
    Camera* camera = camObject->AddComponent<Camera>();
    // A perspective camera makes the hit depend on projecting through the camera, where an overlay
    // canvas could compare screen points directly.
    camera->SetOrthographic(false);
    camera->SetFieldOfView(60);
    Object* o = Object::Create("Canvas");
    Canvas* canvas = o->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    Button* corner = Counted(ButtonBox("Corner", o, {0, 0}, {50, 50}));
    RectTransform* rt = Of(corner).GetComponent<RectTransform>();
    // Anchors and pivot at (1, 1) tuck the button into the top right corner, about x 350 to 400
    // and y 750 to 800. So (380, 780) hits and (300, 700) misses.
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetPivot({1, 1});
    Step();
    Tap({380, 780});
    Tap({300, 700});
    EXPECT_EQ(clicks, std::vector<std::string>{"Corner"});
}

}  // namespace
}  // namespace engine::ui
