/*
 * Checks the static Screen state after its setters have run: sizes, safe area, orientation and
 * pacing values. The tests expect to start from a 450 by 800 portrait window, and most expected
 * numbers follow from that size. Window size and render size are separate values: SetWindowSize
 * sets both, SetResolution changes only the render size, and Input has to report the render size.
 * Refused sizes leave the state as it was and log a warning.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "render_fixture.h"

namespace engine {
namespace {

using test::RenderTest;
using ScreenTest = RenderTest;

TEST_F(ScreenTest, DefaultsToThePortraitWindow) {
    EXPECT_EQ(Screen::Width(), 450);
    EXPECT_EQ(Screen::Height(), 800);
    EXPECT_EQ(Screen::Dpi(), 0);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 450, 800));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::TargetFrameRate(), -1);
    EXPECT_EQ(Screen::VSyncCount(), 1);
}

TEST_F(ScreenTest, SetResolutionIsAbsoluteAndReachesInput) {
    Screen::SetWindowSize(600, 1000);
    EXPECT_EQ(Input::ScreenWidth(), 600);
    // Games scale from the current size; repeating the call must not shrink it again.
    int w = Screen::Width() * 3 / 4, h = Screen::Height() * 3 / 4;
    // w and h are worked out once, 600 * 3 / 4 = 450 and 1000 * 3 / 4 = 750, so the second call
    // passes the same absolute size and must change nothing.
    Screen::SetResolution(w, h);
    Screen::SetResolution(w, h);
    EXPECT_EQ(Screen::Width(), 450);
    EXPECT_EQ(Screen::Height(), 750);
    EXPECT_EQ(Input::ScreenWidth(), 450);
    EXPECT_EQ(Input::ScreenHeight(), 750);
    // Render width over window width: 450 / 600 = 0.75.
    EXPECT_FLOAT_EQ(Screen::WindowToScreenScaleX(), 0.75f);
    // The window stays the window; a resize makes it the render size again.
    EXPECT_EQ(Screen::WindowWidth(), 600);
    Screen::SetWindowSize(300, 500);
    EXPECT_EQ(Screen::Width(), 300);
    EXPECT_EQ(Input::ScreenHeight(), 500);
}

TEST_F(ScreenTest, BadSizesAreIgnored) {
    LogCapture log;
    Screen::SetResolution(0, 100);
    Screen::SetWindowSize(-5, 10);
    EXPECT_EQ(Screen::Width(), 450);
    EXPECT_EQ(Screen::Height(), 800);
    // One warning for each refused call; one bad side is enough to refuse the whole size.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(ScreenTest, SafeAreaStaysProportional) {
    Screen::SetSafeArea({0, 40, 450, 720});
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 40, 450, 720));
    Screen::SetResolution(225, 400);
    // Halving the resolution from 450x800 to 225x400 halves the inset too: y 40 becomes 20 and
    // height 720 becomes 360.
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 20, 225, 360));
    // Parts outside the screen are cut off.
    Screen::SetSafeArea({-10, 0, 300, 400});
    // The given rectangle runs from x -10 to 290; cut to the current 225 wide screen it leaves 0
    // to 225.
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 225, 400));
}

TEST_F(ScreenTest, DpiRejectsNegativeValues) {
    Screen::SetDpi(326);
    EXPECT_EQ(Screen::Dpi(), 326);
    LogCapture log;
    Screen::SetDpi(-1);
    // A negative value does not keep the earlier 326 but goes back to the default of 0.
    EXPECT_EQ(Screen::Dpi(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "dpi"));
}

TEST_F(ScreenTest, OrientationFollowsTheAspectUnlessFixed) {
    Screen::SetWindowSize(800, 450);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::PortraitUpsideDown);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    // AutoRotation drops the fixed value, and the 800x450 window decides again.
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(ScreenTest, PacingSettingsAreKept) {
    Screen::SetTargetFrameRate(100);
    Screen::SetVSyncCount(0);
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    EXPECT_EQ(Screen::TargetFrameRate(), 100);
    EXPECT_EQ(Screen::VSyncCount(), 0);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::kNeverSleep);
    Screen::SetTargetFrameRate(0);
    // Zero is stored as -1, the same value as the default.
    EXPECT_EQ(Screen::TargetFrameRate(), -1);
}

}  // namespace
}  // namespace engine
