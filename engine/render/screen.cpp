/*
 * Holds the screen settings in one shared state and derives the render size from it: the set
 * resolution when there is one, else the window. Width and Height make that choice; the scales,
 * safe area and automatic orientation build on them. The size setters compare against the current
 * render size and tell Input only when it changes, while Reset tells it regardless.
 */
#include "engine/render/screen.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine {
namespace {

struct ScreenState {
    int windowW = 450, windowH = 800;
    int resolutionW = 0, resolutionH = 0;  // 0: follow the window
    bool fullScreen = false;
    float dpi = 0;
    Rect safeFraction{0, 0, 1, 1};  // of the render size
    bool orientationFixed = false;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int targetFrameRate = -1;
    int vsync = 1;
    int refreshRate = 60;
    int sleepTimeout = Screen::kSystemSleepSetting;
};

ScreenState& S() {
    static ScreenState s;
    return s;
}

void SizeChanged() {
    Input::SetScreenSize(Screen::Width(), Screen::Height());
}

bool CheckSize(int w, int h, const char* what) {
    // Keeps the stored window and resolution sizes positive, which the divisions in the scale and
    // safe area functions rely on.
    if (w > 0 && h > 0) return true;
    Log::Warning(std::string(what) + " " + std::to_string(w) + "x" + std::to_string(h) +
                 " is not positive; ignored");
    return false;
}

}  // namespace

int Screen::Width() {
    return S().resolutionW > 0 ? S().resolutionW : S().windowW;
}
int Screen::Height() {
    return S().resolutionH > 0 ? S().resolutionH : S().windowH;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (!CheckSize(width, height, "Screen resolution")) return;
    S().fullScreen = fullScreen;
    // The full-screen flag is stored before this return, so it can change alone. Asking for the
    // size already in use leaves the resolution at 0 if it was following the window.
    if (width == Width() && height == Height()) return;
    S().resolutionW = width;
    S().resolutionH = height;
    SizeChanged();
}

bool Screen::FullScreen() {
    return S().fullScreen;
}

void Screen::SetWindowSize(int width, int height) {
    if (!CheckSize(width, height, "Window size")) return;
    // Compared before the state is written, since Width() reads it: with a 900x1600 resolution
    // over a 450x800 window, setting 450x800 again still counts as a change.
    bool changed = width != Width() || height != Height();
    S().windowW = width;
    S().windowH = height;
    S().resolutionW = S().resolutionH = 0;
    if (changed) SizeChanged();
}

int Screen::WindowWidth() {
    return S().windowW;
}
int Screen::WindowHeight() {
    return S().windowH;
}
float Screen::WindowToScreenScaleX() {
    return static_cast<float>(Width()) / static_cast<float>(S().windowW);
}
float Screen::WindowToScreenScaleY() {
    return static_cast<float>(Height()) / static_cast<float>(S().windowH);
}

float Screen::Dpi() {
    return S().dpi;
}
void Screen::SetDpi(float dpi) {
    // The negated comparison also catches NaN, which fails every ordering test.
    if (!(dpi >= 0) || !std::isfinite(dpi)) {
        Log::Warning("Screen dpi " + std::to_string(dpi) + " is not valid; reads 0");
        dpi = 0;
    }
    S().dpi = dpi;
}

Rect Screen::SafeArea() {
    const Rect& f = S().safeFraction;
    float w = static_cast<float>(Width()), h = static_cast<float>(Height());
    return {f.x * w, f.y * h, f.width * w, f.height * h};
}

void Screen::SetSafeArea(const Rect& area) {
    float w = static_cast<float>(Width()), h = static_cast<float>(Height());
    Rect r = area.Intersect({0, 0, w, h});
    // Stored as fractions: in 450x800, an area at y 40 with height 720 becomes 0.05 and 0.9, which
    // at 900x1600 reads back as 80 and 1440.
    S().safeFraction = {r.x / w, r.y / h, r.width / w, r.height / h};
}

ScreenOrientation Screen::Orientation() {
    if (S().orientationFixed) return S().orientation;
    // A square screen counts as portrait.
    return Width() > Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetOrientation(ScreenOrientation o) {
    S().orientationFixed = o != ScreenOrientation::AutoRotation;
    S().orientation = o;
}

int Screen::TargetFrameRate() {
    return S().targetFrameRate;
}
void Screen::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps <= 0 ? -1 : fps;
}
int Screen::VSyncCount() {
    return S().vsync;
}
void Screen::SetVSyncCount(int count) {
    S().vsync = count < 0 ? 0 : count > 4 ? 4 : count;
}
int Screen::RefreshRate() {
    return S().refreshRate;
}
void Screen::SetRefreshRate(int hz) {
    if (hz > 0) S().refreshRate = hz;
}
int Screen::SleepTimeout() {
    return S().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    S().sleepTimeout = timeout;
}

void Screen::Reset() {
    S() = ScreenState{};
    SizeChanged();
}

}  // namespace engine
