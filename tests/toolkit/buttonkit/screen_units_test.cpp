/*
 * Checks how lengths and rectangles given in pixels or percentages become pixel positions on a
 * screen. The plain calculations take a viewport rectangle directly, some of them over a table of
 * phone shapes with expected values written out as literals. The camera tests then show that a
 * camera's pixel rectangle plays the part of the viewport, offset included, and that a gizmo turns
 * such a rectangle back into world lines. Units settle the sizes, and docking settles the corner
 * or centre they are placed from.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/render/gizmos.h"
#include "engine/render/screen.h"
#include "toolkit/buttonkit/screen/gizmo_utility.h"
#include "toolkit/buttonkit/screen/screen_docking_utility.h"
#include "toolkit/buttonkit/screen/screen_rectangle.h"
#include "toolkit/buttonkit/screen/screen_scalar_utility.h"
#include "touch_fixture.h"

namespace ButtonKit {
namespace {

using D = EScreenDocking;
using O = EScreenScalarUseOrientation;
using U = EScreenScalarUnit;

// Values such as 1660.8 have no exact float form, so a thousandth of a pixel is allowed.
void ExpectRect(const engine::Rect& actual, const engine::Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// Three phone shapes, each at a low and a high pixel density.
struct ScreenShape {
    const char* name;
    float width, height;
    float tenPercentOfMin, tenPercentOfMax;
    engine::Rect cornerButton;  // (4, 4, 20, 20) in percent of the smaller side, docked top right
    engine::Rect centred;       // (0, 0, 100, 100) pixels, docked at the centre
};

// For the first row, 4 and 20 percent of the smaller side, 360, are 14.4 and 72 pixels. Docked top
// right that gives x = 360 - 14.4 - 72 = 273.6 and y = 640 - 14.4 - 72 = 553.6. The centred square
// starts at (360 - 100) / 2 = 130.
const ScreenShape kShapes[] = {
    {"9:16 x1", 360, 640, 36, 64, {273.6f, 553.6f, 72, 72}, {130, 270, 100, 100}},
    {"9:16 x3", 1080, 1920, 108, 192, {820.8f, 1660.8f, 216, 216}, {490, 910, 100, 100}},
    {"9:19.5 x1", 360, 780, 36, 78, {273.6f, 693.6f, 72, 72}, {130, 340, 100, 100}},
    {"9:19.5 x3", 1080, 2340, 108, 234, {820.8f, 2080.8f, 216, 216}, {490, 1120, 100, 100}},
    {"3:4 x1", 480, 640, 48, 64, {364.8f, 524.8f, 96, 96}, {190, 270, 100, 100}},
    {"3:4 x3", 1440, 1920, 144, 192, {1094.4f, 1574.4f, 288, 288}, {670, 910, 100, 100}},
};

TEST(ScreenUnits, DistancesInEveryUnitAtEveryScreenShape) {
    for (const ScreenShape& s : kShapes) {
        const engine::Rect viewport{0, 0, s.width, s.height};
        auto px = [&](float value, U unit, O orientation) {
            return ScreenScalarUtility::GetScreenDistanceInPixel(value, unit, orientation, viewport);
        };
        // These units name their own reference side, so the orientation must make no difference;
        // ScreenPercent below is the one that depends on it.
        for (O orientation : {O::Height, O::Width}) {
            EXPECT_FLOAT_EQ(px(10, U::ScreenMinDimensionPercent, orientation), s.tenPercentOfMin) << s.name;
            EXPECT_FLOAT_EQ(px(10, U::ScreenMaxDimensionPercent, orientation), s.tenPercentOfMax) << s.name;
            EXPECT_FLOAT_EQ(px(10, U::ScreenHeightPercent, orientation), s.height * 0.1f) << s.name;
            EXPECT_FLOAT_EQ(px(10, U::ScreenWidthPercent, orientation), s.width * 0.1f) << s.name;
            EXPECT_FLOAT_EQ(px(37, U::Pixel, orientation), 37) << s.name;
        }
        EXPECT_FLOAT_EQ(px(10, U::ScreenPercent, O::Height), s.height * 0.1f) << s.name;
        EXPECT_FLOAT_EQ(px(10, U::ScreenPercent, O::Width), s.width * 0.1f) << s.name;
        // An orientation or unit outside the named ones gives 0 pixels.
        EXPECT_FLOAT_EQ(px(10, U::ScreenPercent, static_cast<O>(2)), 0) << s.name;
        EXPECT_FLOAT_EQ(px(10, static_cast<U>(6), O::Height), 0) << s.name;
    }
}

TEST(ScreenUnits, DockedRectanglesAtEveryScreenShape) {
    for (const ScreenShape& s : kShapes) {
        const engine::Rect viewport{0, 0, s.width, s.height};
        ExpectRect(ScreenRectangleUtility::GetScreenRectangleInPixel({4, 4, 20, 20}, U::ScreenMinDimensionPercent,
                                                                     D::TopRight, viewport),
                   s.cornerButton, s.name);
        ExpectRect(ScreenRectangleUtility::GetScreenRectangleInPixel({0, 0, 100, 100}, U::Pixel, D::Center, viewport),
                   s.centred, s.name);
        // A bar along the bottom: the whole width, a tenth of the height.
        ExpectRect(ScreenRectangle{{0, 0, 100, 10}, U::ScreenPercent, D::BottomLeft}.GetScreenRectangleInPixel(viewport),
                   {0, 0, s.width, s.height * 0.1f}, s.name);
    }
}

// Right and top dockings count the offset and the size back from the far side: 1080 - 20 - 100 =
// 960 and 1920 - 30 - 50 = 1840. At the centre the rectangle's offset is subtracted as well: (1080
// - 100) / 2 - 20 = 470. An unknown docking keeps the size and places the rectangle at 0, 0.
TEST(ScreenUnits, EachDockingPlacesFromItsCorner) {
    const engine::Rect viewport{0, 0, 1080, 1920};
    const engine::Rect local{20, 30, 100, 50};
    struct Case {
        D docking;
        float xMin, yMin;
    } cases[] = {
        {D::BottomLeft, 20, 30},   {D::BottomRight, 960, 30}, {D::TopLeft, 20, 1840},
        {D::TopRight, 960, 1840},  {D::Center, 470, 905},     {static_cast<D>(9), 0, 0},
    };
    for (const Case& c : cases)
        ExpectRect(ScreenDockingUtility::ComputeDockedScreenRectangle(local, c.docking, viewport),
                   {c.xMin, c.yMin, 100, 50}, "docking " + std::to_string(static_cast<int>(c.docking)));

    struct PointCase {
        O orientation;
        D docking;
        float coordinate;
    } points[] = {
        {O::Height, D::BottomLeft, 100}, {O::Height, D::TopRight, 1820}, {O::Height, D::Center, 1060},
        {O::Width, D::TopLeft, 100},     {O::Width, D::BottomRight, 980}, {O::Width, D::Center, 640},
        {static_cast<O>(5), D::Center, 0},
    };
    // A point docked at the centre adds its offset, 960 + 100 = 1060; from the far side it counts
    // back, 1920 - 100 = 1820.
    for (const PointCase& p : points)
        EXPECT_FLOAT_EQ(ScreenDockingUtility::ComputeDockedScreenPoint(100, p.orientation, p.docking, viewport),
                        p.coordinate);
    // Offset viewports keep their origin.
    EXPECT_FLOAT_EQ(ScreenScalarUtility::GetScreenPointCoordinateInPixel(10, U::ScreenWidthPercent, O::Width,
                                                                         D::BottomLeft, {540, 0, 540, 1920}),
                    594);
}

TEST(ScreenUnits, PercentUnitsAndTheInspectorFactor) {
    EXPECT_FALSE(ScreenScalarUtility::IsUnitInPercent(U::Pixel));
    for (U unit : {U::ScreenPercent, U::ScreenHeightPercent, U::ScreenWidthPercent, U::ScreenMaxDimensionPercent,
                   U::ScreenMinDimensionPercent})
        EXPECT_TRUE(ScreenScalarUtility::IsUnitInPercent(unit));
    EXPECT_FLOAT_EQ(ScreenScalarUtility::ConvertPercentFromDecimalToInspectorUnit(25), 0.25f);
}

// GoogleTest does not let TEST and TEST_F share a suite name, so the tests that need a camera get
// a fixture name of their own.
class ScreenUnitsCameraTest : public test::TouchTest {};

TEST_F(ScreenUnitsCameraTest, TheCamerasPixelRectangleIsTheViewport) {
    engine::Screen::SetWindowSize(1080, 1920);
    engine::Camera* camera = MakeOrthographicCamera();
    camera->SetViewportRect({0.5f, 0, 0.5f, 1});  // the right half
    // The camera covers x from 540 to 1080, so docking top right gives 1080 - 20 - 100 = 960.
    const ScreenRectangle button{{20, 30, 100, 50}, U::Pixel, D::TopRight};
    ExpectRect(button.GetScreenRectangleInPixel(*camera), {960, 1840, 100, 50}, "top right of the right half");
    ExpectRect(ScreenRectangle{{20, 30, 100, 50}}.GetScreenRectangleInPixel(*camera), {560, 30, 100, 50},
               "bottom left of the right half");
    // The local form leaves out the camera's origin. The width unit applies to both axes, so the
    // height is half of 540 too.
    ExpectRect(ScreenRectangle{{0, 0, 50, 50}, U::ScreenWidthPercent}.GetLocalScreenRectangleInPixel(*camera),
               {0, 0, 270, 270}, "half the half");
    EXPECT_FLOAT_EQ(ScreenScalarUtility::GetScreenDistanceInPixel(10, U::ScreenMaxDimensionPercent, O::Width, *camera),
                    192);
}

TEST_F(ScreenUnitsCameraTest, TheGizmoOutlinesTheRectangleJustBeyondTheNearPlane) {
    engine::Camera* camera = MakeOrthographicCamera();  // 100 pixels a unit, centred on the origin
    camera->SetNearClipPlane(1);
    camera->SetFarClipPlane(1001);
    engine::Gizmos::SetColor({0, 0, 1, 1});
    // At 100 pixels a unit, the 200 pixel width becomes 2 units, taking x from -2 to 0.
    GizmoUtility::DrawScreenRectangleGizmo({{25, 0, 200, 100}}, {0, 1, 0, 1}, camera);
    // Without a camera nothing is drawn, so the count below stays at four.
    GizmoUtility::DrawScreenRectangleGizmo({{25, 0, 200, 100}}, {0, 1, 0, 1}, nullptr);
    const auto& lines = engine::Gizmos::Lines();
    ASSERT_EQ(lines.size(), 4u);
    const float z = -10 + 2;  // near 1 + 1000 x 0.001
    const glm::vec3 corners[] = {{-2, -4, z}, {0, -4, z}, {0, -3, z}, {-2, -3, z}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(glm::length(lines[i].from - corners[i]), 0, 1e-4f) << i;
        EXPECT_NEAR(glm::length(lines[i].to - corners[(i + 1) % 4]), 0, 1e-4f) << i;
        EXPECT_EQ(lines[i].color.g, 1);
    }
    EXPECT_EQ(engine::Gizmos::GetColor().b, 1) << "the colour it found is put back";
}

}  // namespace
}  // namespace ButtonKit
