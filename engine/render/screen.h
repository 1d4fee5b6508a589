#pragma once
// The render target as game code sees it: size in pixels, density, safe area, orientation, pacing.
//
// The window size comes from the front end (or --size headless). SetResolution picks another render
// size that the picture is scaled from: it is absolute, so calling it again with the same numbers
// changes nothing (it never compounds), and a resize of the window replaces it. Width()/Height(),
// touch positions and camera pixel rects all use the render size. Every change of that size also
// goes to Input::SetScreenSize. Main thread only.

#include "engine/render/rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepSetting = -2;

    static int Width();
    static int Height();
    // Sizes that are not positive are logged and ignored.
    static void SetResolution(int width, int height, bool fullScreen = false);
    static bool FullScreen();

    // The front end's window in window pixels; default 450x800.
    static void SetWindowSize(int width, int height);
    static int WindowWidth();
    static int WindowHeight();
    // Window pixels (origin bottom-left) to render pixels.
    static float WindowToScreenScaleX();
    static float WindowToScreenScaleY();

    // 0 when unknown. Negative values are logged and read 0.
    static float Dpi();
    static void SetDpi(float dpi);

    // In render pixels; the whole screen unless set. Kept proportional when the size changes.
    static engine::Rect SafeArea();
    static void SetSafeArea(const engine::Rect& area);

    // Portrait or LandscapeLeft from the aspect, unless a fixed orientation was set.
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);

    // -1: the platform default (the display's rate). With vsync off the desktop window paces to it.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // 0 off, 1 every refresh (default), 2 every second refresh.
    static int VSyncCount();
    static void SetVSyncCount(int count);
    // The display's refresh rate as the front end reports it; 60 until then.
    static int RefreshRate();
    static void SetRefreshRate(int hz);

    // kNeverSleep keeps the screen saver off while the app runs.
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);

    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace engine
