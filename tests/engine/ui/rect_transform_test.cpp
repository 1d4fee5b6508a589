/*
 * Checks how anchors, pivot, position and size delta become a rectangle on the screen, and how the
 * canvas scale and a camera's viewport affect it. The rectangle tests mostly read ScreenRect
 * straight after a setter, since such changes show without a frame. Changes to the window, the dpi
 * or a scaler's settings are followed by Step before the canvas is read. Canvas units equal pixels
 * where the scale is 1; the scaler tests cover other scales.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

void ExpectRect(const engine::Rect& actual, const engine::Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

struct LayoutCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    engine::Rect screen;  // on a 400x800 canvas at scale 1
};

class RectLayoutTest : public UiTest, public testing::WithParamInterface<LayoutCase> {};

// The size delta is added to the span between the anchors, and the anchored position moves the
// pivot from its reference point in that span.
TEST_P(RectLayoutTest, PlacesTheRectangleOnTheScreen) {
    const LayoutCase& c = GetParam();
    Canvas* canvas = MakeCanvas(400, 800);
    RectTransform* rt = Box("Box", &Of(canvas), {0, 0}, {0, 0});
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.position);
    ExpectRect(rt->ScreenRect(), c.screen);
    // The transform carries the pivot: its world position is the pivot's pixel.
    glm::vec3 pivot = rt->transform().Position();
    EXPECT_NEAR(pivot.x, c.screen.x + c.screen.width * c.pivot.x, 0.01f);
    EXPECT_NEAR(pivot.y, c.screen.y + c.screen.height * c.pivot.y, 0.01f);
}

// With margins, the anchors span 400x800 and the delta of (-20, -40) leaves 380x760, centred at
// (10, 20). For TopRight the pivot lands at (390, 780), so a 100x50 box starts at (290, 730).
// ShiftedStretch shows that a position moves a stretched box without resizing it.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayoutTest,
    testing::Values(
        LayoutCase{
            "Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 375, 100, 50}},
        LayoutCase{"BottomLeft", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        LayoutCase{"TopRight", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {290, 730, 100, 50}},
        LayoutCase{
            "StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 380, 760}},
        LayoutCase{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {0, 700, 400, 100}},
        LayoutCase{
            "TopLeftPivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {200, 350, 100, 50}},
        LayoutCase{
            "MiddleHalf", {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 40}, {100, 380, 200, 40}},
        LayoutCase{"ShiftedStretch", {0, 0}, {1, 0.5f}, {0, 0}, {5, 5}, {0, 0}, {5, 5, 400, 400}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// The corner follows its parent without a Step: the panel widens about its centre from 100..300 to
// 50..350, so the corner's left edge goes from 280 to 330.
TEST_F(RectLayoutTest, NestedRectanglesUseTheirParentsRectangle) {
    Canvas* canvas = MakeCanvas(400, 800);
    RectTransform* panel = Box("Panel", &Of(canvas), {0, 100}, {200, 200});
    RectTransform* corner = Box("Corner", &Of(panel), {0, 0}, {20, 20});
    corner->SetAnchors({1, 0}, {1, 0});
    corner->SetPivot({1, 0});
    ExpectRect(panel->ScreenRect(), {100, 400, 200, 200});
    ExpectRect(corner->ScreenRect(), {280, 400, 20, 20});
    panel->SetSizeDelta({300, 200});
    ExpectRect(corner->ScreenRect(), {330, 400, 20, 20});
}

// Setting one offset must leave the opposite edge alone. The size delta is the maximum offset less
// the minimum: -30 - 10 = -40 across and -40 - 20 = -60 down.
TEST_F(RectLayoutTest, OffsetsMoveTheEdgesAgainstTheirAnchors) {
    Canvas* canvas = MakeCanvas(400, 800);
    RectTransform* rt = Box("Box", &Of(canvas), {0, 0}, {0, 0});
    rt->Stretch();
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectRect(rt->ScreenRect(), {10, 20, 360, 740});
    EXPECT_EQ(rt->OffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(rt->OffsetMax(), glm::vec2(-30, -40));
    EXPECT_EQ(rt->SizeDelta(), glm::vec2(-40, -60));
}

// A call sets one axis and leaves the other, so Top and Left combine. The later pair replaces
// both: the right inset gives x = 400 - 15 - 40 = 345.
TEST_F(RectLayoutTest, InsetFromEachEdge) {
    Canvas* canvas = MakeCanvas(400, 800);
    RectTransform* rt = Box("Box", &Of(canvas), {0, 0}, {100, 100});
    rt->SetInsetAndSizeFromParentEdge(Edge::Top, 10, 50);
    rt->SetInsetAndSizeFromParentEdge(Edge::Left, 20, 60);
    ExpectRect(rt->ScreenRect(), {20, 740, 60, 50});
    rt->SetInsetAndSizeFromParentEdge(Edge::Bottom, 5, 30);
    rt->SetInsetAndSizeFromParentEdge(Edge::Right, 15, 40);
    ExpectRect(rt->ScreenRect(), {345, 5, 40, 30});
}

// The anchor is the canvas's upper-right corner, (400, 800), so (350, 700) reads back as (-50,
// -100).
TEST_F(RectLayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas(400, 800);
    RectTransform* rt = Box("Box", &Of(canvas), {0, 0}, {100, 100});
    rt->SetAnchors({1, 1}, {1, 1});
    rt->transform().SetPosition({350, 700, 0});
    EXPECT_NEAR(rt->AnchoredPosition().x, -50, 1e-3f);
    EXPECT_NEAR(rt->AnchoredPosition().y, -100, 1e-3f);
    // The position stays relative to the corner when the screen grows.
    Screen::SetWindowSize(500, 900);
    Step();
    EXPECT_NEAR(rt->transform().Position().x, 450, 1e-3f);
    EXPECT_NEAR(rt->transform().Position().y, 800, 1e-3f);
}

// The same offset of (10, 20) now counts from the panel's centre at (300, 400), so the box's
// centre moves to (310, 420).
TEST_F(RectLayoutTest, ReparentingWithoutKeepingTheWorldPoseKeepsTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas(400, 800);
    RectTransform* panel = Box("Panel", &Of(canvas), {100, 0}, {200, 200});
    RectTransform* rt = Box("Box", &Of(canvas), {10, 20}, {50, 50});
    rt->transform().SetParent(&panel->transform(), false);
    Step();
    EXPECT_EQ(rt->AnchoredPosition(), glm::vec2(10, 20));
    ExpectRect(rt->ScreenRect(), {285, 395, 50, 50});
}

struct ScalerCase {
    const char* name;
    int width, height;
    ScreenMatchMode mode;
    float match;
    float scale;
};

class ScalerTest : public UiTest, public testing::WithParamInterface<ScalerCase> {};

// The canvas measures the window divided by the scale: at half size, 540 / 0.5 gives back the
// reference width of 1080.
TEST_P(ScalerTest, ScalesFromTheReferenceResolution) {
    const ScalerCase& c = GetParam();
    Canvas* canvas = MakeCanvas(c.width, c.height);
    auto* scaler = Of(canvas).AddComponent<CanvasScaler>();
    scaler->SetScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    RectTransform* corner = Box("Corner", &Of(canvas), {0, 0}, {100, 100});
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    Step();

    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
    glm::vec2 size = RequireRect(Of(canvas)).Size();
    EXPECT_NEAR(size.x, c.width / c.scale, 1e-2f);
    EXPECT_NEAR(size.y, c.height / c.scale, 1e-2f);
    // Anchored to the corner in canvas units, it lands on the screen's corner in pixels.
    ExpectRect(corner->ScreenRect(),
               {c.width - 100 * c.scale, c.height - 100 * c.scale, 100 * c.scale, 100 * c.scale}, 0.05f);
}

// For 1536x2048 the ratios to the reference are 1.4222 in width and 1.0667 in height. Expand takes
// the smaller and Shrink the larger, while a match of 0 follows the width and 1 the height.
INSTANTIATE_TEST_SUITE_P(
    Modes, ScalerTest,
    testing::Values(
        ScalerCase{"Reference", 1080, 1920, ScreenMatchMode::MatchWidthOrHeight, 0, 1.0f},
        ScalerCase{"HalfSize", 540, 960, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 0.5f},
        ScalerCase{"TallMatchWidth", 1080, 2340, ScreenMatchMode::MatchWidthOrHeight, 0, 1.0f},
        ScalerCase{"TallMatchHeight", 1080, 2340, ScreenMatchMode::MatchWidthOrHeight, 1, 1.21875f},
        // 2^lerp(log2 1, log2 1.21875, 0.5): the geometric mean, not the arithmetic one.
        ScalerCase{"TallHalfway", 1080, 2340, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.1039701f},
        ScalerCase{"WideHalfway", 1536, 2048, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.2316806f},
        ScalerCase{"WideExpand", 1536, 2048, ScreenMatchMode::Expand, 0, 1.0666667f},
        ScalerCase{"WideShrink", 1536, 2048, ScreenMatchMode::Shrink, 0, 1.4222222f}),
    [](const testing::TestParamInfo<ScalerCase>& info) { return info.param.name; });

class FixedScaler : public CanvasScaler {
protected:
    // Stands in for the reference-resolution rule with a fixed scale that doesn't depend on the
    // window.
    void HandleScaleWithScreenSize() override { ApplyScaleFactor(3.0f); }
};

// The scale mode must be set, as the replaced hook belongs to it. This test shares a parameterised
// fixture but has no parameter, so it must not call GetParam.
TEST_F(ScalerTest, ASubclassReplacesTheScreenSizeRule) {
    Canvas* canvas = MakeCanvas(400, 800);
    auto* scaler = Of(canvas).AddComponent<FixedScaler>();
    scaler->SetScaleMode(ScaleMode::ScaleWithScreenSize);
    Step();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 3.0f);
}

// The second Step shows that a later dpi change is picked up too: 192 / 96 = 2.
TEST_F(ScalerTest, ConstantPhysicalSizeFollowsTheDpi) {
    Canvas* canvas = MakeCanvas(400, 800);
    auto* scaler = Of(canvas).AddComponent<CanvasScaler>();
    scaler->SetScaleMode(ScaleMode::ConstantPhysicalSize);
    Step();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);  // dpi unknown: the 96 dpi fallback
    Screen::SetDpi(192);
    Step();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
}

// The viewport is the right half of the window, so the stretched box starts at x = 200 and the
// button is centred at (300, 400). The camera's own x and y don't shift these pixels. In depth the
// canvas sits at -10 + 50 = 40.
TEST_F(RectLayoutTest, ACameraCanvasCoversItsCamerasViewport) {
    Screen::SetWindowSize(400, 800);
    Object* camObject = Object::Create("Camera");
    camObject->transform().SetPosition({3, 2, -10});
    Camera* camera = camObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->SetViewportRect({0.5f, 0, 0.5f, 1});
    Object* o = Object::Create("Canvas");
    Canvas* canvas = o->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(50);
    RectTransform* full = Box("Full", o, {0, 0}, {0, 0});
    full->Stretch();
    RectTransform* button = Box("Button", o, {0, 0}, {40, 40});
    Step();

    ExpectRect(full->ScreenRect(), {200, 0, 200, 800}, 0.05f);
    ExpectRect(button->ScreenRect(), {280, 380, 40, 40}, 0.05f);
    // The canvas sits in the world in front of the camera.
    EXPECT_NEAR(Of(canvas).transform().Position().z, 40, 1e-3f);
}

}  // namespace
}  // namespace engine::ui
