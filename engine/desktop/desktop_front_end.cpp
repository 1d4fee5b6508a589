/*
 * Runs the desktop side on SDL: a window with a GL context, the translation of its events into
 * Input calls, and the timing between frames. Open comes first; it hands the GL backend to the
 * RenderSystem, while backend_ stays a plain pointer for presenting and screenshots. Run then
 * repeats one order: pump events, step the runtime with the measured delta, call the hook, present
 * and pace. Screen is the shared state: window sizes are written to it, and its resolution, vsync
 * and frame rate are read back. Close must release the backend before the window.
 */
#include "engine/desktop/desktop_front_end.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/app_task.h"
#include "engine/render/gl/gl_backend.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/image_codec.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"

namespace engine {

DesktopFrontEnd::DesktopFrontEnd() = default;

DesktopFrontEnd::~DesktopFrontEnd() {
    Close();
}

bool DesktopFrontEnd::Open(int width, int height, const std::string& title, bool offscreen) {
    // A second Open replaces the first: the old backend and window go before a new window is made.
    Close();
    // Touches arrive as touches; mouse events made from them would press finger 0 a second time.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // With this hint SDL delivers the Android back button as SDLK_AC_BACK, which HandleEvent turns
    // into Escape; otherwise the system would act on the press itself.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    GLWindow::Options options;
    options.width = width;
    options.height = height;
    options.title = title;
    options.offscreen = offscreen;
    std::string error;
    window_ = GLWindow::Open(options, &error);
    if (!window_) {
        Log::Error("Desktop window not opened: " + error);
        return false;
    }
    RenderSystem* system = RenderSystem::Get();
    if (!system) {
        Log::Error("Desktop window not opened: no runtime is live");
        window_.reset();
        return false;
    }
    auto backend = std::make_unique<GLBackend>();
    // A failed shader build is logged but does not stop Open: events are still pumped and frames
    // still paced.
    if (!backend->Ok())
        Log::Error("Shaders did not build on " + window_->Description() + "; the window stays dark");
    // The plain pointer is taken before the move empties the local unique_ptr. Close clears it
    // when it takes the backend away from the system.
    backend_ = backend.get();
    system->SetBackend(std::move(backend));
    Log::Info("Desktop window on " + window_->Description());

    // A failed query, or a rate of 0 (SDL's value for unknown), leaves Screen's own rate in place.
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        Screen::SetRefreshRate(mode.refresh_rate);
    float dpi = 0;
    if (Screen::Dpi() == 0 && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        Screen::SetDpi(dpi);
    SyncWindowSize();
    ApplyScreenSettings();
    // Both clocks start after the setup, so the time spent opening the window and building shaders
    // does not count towards the first wait or delta.
    lastPresent_ = lastDelta_ = SDL_GetPerformanceCounter();
    // Drops a close request left from an earlier window, which would otherwise end Run at its
    // first pump.
    quit_ = false;
    // The desktop form of sending the app to the background.
    AppTask::SetMoveToBackHook([window = window_->Window()] { SDL_MinimizeWindow(window); });
    return true;
}

void DesktopFrontEnd::Close() {
    if (!window_) return;
    // The hook captured a raw SDL_Window pointer, so it is removed before that window is
    // destroyed.
    AppTask::SetMoveToBackHook(nullptr);
    window_->MakeCurrent();
    // The backend's GL objects must go while their context still exists.
    if (RenderSystem* system = RenderSystem::Find()) system->SetBackend(nullptr);
    backend_ = nullptr;
    SDL_EnableScreenSaver();
    window_.reset();
    // Presses still held are forgotten, so a later window starts with its finger ids free and the
    // left button up.
    fingers_.clear();
    leftDown_ = false;
}

// Scales by render size over window size. With a 400x300 window and an 800x600 screen, (100, 50)
// becomes (200, 500): 100*800/400 and (300-50)*600/300. Sizes are raised to at least 1 so the
// division is defined. Needs an open window.
DesktopFrontEnd::Pointer DesktopFrontEnd::ToScreen(float windowX, float windowY) const {
    int w = 1, h = 1;
    window_->WindowSize(w, h);
    w = std::max(w, 1);
    h = std::max(h, 1);
    // Window y runs down; screen pixels run up from the bottom-left.
    return {windowX * static_cast<float>(Screen::Width()) / static_cast<float>(w),
            (static_cast<float>(h) - windowY) * static_cast<float>(Screen::Height()) / static_cast<float>(h)};
}

// Works in drawable pixels, which can outnumber window units on high-density displays. An empty
// size is ignored, and an unchanged one is not set again, since SDL can report one resize as both
// SIZE_CHANGED and RESIZED.
void DesktopFrontEnd::SyncWindowSize() {
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    if (w > 0 && h > 0 && (w != Screen::WindowWidth() || h != Screen::WindowHeight()))
        Screen::SetWindowSize(w, h);
}

void DesktopFrontEnd::ApplyScreenSettings() {
    int vsync = Screen::VSyncCount() > 0 ? 1 : 0;
    if (vsync != appliedVsync_) {
        // The call stands first in the condition so that the interval is also set when vsync is
        // turned off. vsyncWorks_ ends up true only if vsync was asked for and granted; Pace
        // relies on that to choose between display and clock.
        vsyncWorks_ = window_->SetSwapInterval(vsync) && vsync;
        if (vsync && !vsyncWorks_) Log::Warning("Vsync not available; pacing by the clock");
        appliedVsync_ = vsync;
    }
    int sleep = Screen::SleepTimeout();
    if (sleep != appliedSleep_) {
        if (sleep == Screen::kNeverSleep)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
        appliedSleep_ = sleep;
    }
}

// Gives SDL's arbitrary finger ids small stable ones. With the left button down and one touch on
// id 1, a new touch gets 2. An unknown finger gives -1 unless allocate is set. The search ends
// because the map holds finitely many ids.
int DesktopFrontEnd::FingerFor(std::int64_t touchFinger, bool allocate) {
    auto it = fingers_.find(touchFinger);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // The lowest id not held by the mouse (finger 0 while the left button is down) or a touch.
    for (int id = 0;; ++id) {
        if (id == 0 && leftDown_) continue;
        bool used =
            std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; });
        if (!used) return fingers_[touchFinger] = id;
    }
}

void DesktopFrontEnd::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (Runtime* rt = Runtime::TryCurrent()) rt->SetApplicationPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (Runtime* rt = Runtime::TryCurrent()) rt->SetApplicationPaused(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    SyncWindowSize();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    quit_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL marks mouse events it made from touches with this id; they are dropped because
            // the finger events already carry the touch.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            Pointer p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // The move is queued ahead of the press, so the mouse position is up to date when the
            // press is applied.
            Input::PushMouseMove(p.x, p.y);
            if (e.button.button == SDL_BUTTON_LEFT) {
                // A repeated state is dropped, so finger 0 sees one Down and one Up per press.
                if (down == leftDown_) break;
                leftDown_ = down;
                // Capture keeps motion and release events coming while the pointer is dragged
                // outside the window; without it the Up could be lost and finger 0 stay down.
                SDL_CaptureMouse(down ? SDL_TRUE : SDL_FALSE);
                Input::PushTouch(0, down ? TouchAction::Down : TouchAction::Up, p.x, p.y);
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                Input::PushMouseButton(1, down);
            } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                Input::PushMouseButton(2, down);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Pointer p = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            Input::PushMouseMove(p.x, p.y);
            if (leftDown_) Input::PushTouch(0, TouchAction::Move, p.x, p.y);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // Flipped scrolling reports reversed values, so the sign is turned back: a preciseY of
            // -1 becomes +1 step.
            const float steps =
                e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            if (steps != 0) Input::PushMouseWheel(steps);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            bool down = e.type == SDL_FINGERDOWN;
            // Only a finger going down may claim an id; motion or lift of an unknown finger is
            // dropped.
            int id = FingerFor(e.tfinger.fingerId, down);
            if (id < 0) break;
            // Touch positions come in fractions of the window.
            float x = e.tfinger.x * static_cast<float>(Screen::Width());
            float y = (1.0f - e.tfinger.y) * static_cast<float>(Screen::Height());
            TouchAction action = down                     ? TouchAction::Down
                                 : e.type == SDL_FINGERUP ? TouchAction::Up
                                                          : TouchAction::Move;
            Input::PushTouch(id, action, x, y);
            // The id is freed only after the Up is queued under it; the next touch may then reuse
            // it.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat would otherwise look like further presses of a key that is already held.
            if (e.key.repeat) break;
            bool down = e.type == SDL_KEYDOWN;
            SDL_Keycode key = e.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                Input::PushKey("Escape", down);
            } else if (const char* name = SDL_GetKeyName(key); name && *name) {
                Input::PushKey(name, down);
            }
            break;
        }
        default:
            break;
    }
}

bool DesktopFrontEnd::PumpEvents() {
    if (!window_) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    return !quit_;
}

void DesktopFrontEnd::Present() {
    if (!window_) return;
    window_->MakeCurrent();
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    if (backend_) backend_->PresentTo(w, h);
    window_->Swap();
    // Applied before Pace, so a vsync change made during the frame already decides how this frame
    // waits.
    ApplyScreenSettings();
    Pace();
}

// Waits until one frame length after lastPresent_, but only when vsync is not doing the waiting.
// At 60 fps and a 1,000,000 Hz counter a frame is 16,666 ticks; with 10,000 left it sleeps 9 ms,
// keeping 1 ms back because SDL_Delay may overrun.
void DesktopFrontEnd::Pace() {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    int fps = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : Screen::RefreshRate();
    if (!vsyncWorks_ && fps > 0) {
        const std::uint64_t frame = frequency / static_cast<std::uint64_t>(fps);
        const std::uint64_t due = lastPresent_ + frame;
        for (;;) {
            std::uint64_t now = SDL_GetPerformanceCounter();
            if (now >= due) break;
            std::uint64_t left = due - now;
            // Sleep while more than two milliseconds remain, then spin for precision.
            if (left * 1000 > 2 * frequency) SDL_Delay(static_cast<Uint32>(left * 1000 / frequency - 1));
        }
        // Late frames do not try to catch up.
        std::uint64_t now = SDL_GetPerformanceCounter();
        // Keeping the due time rather than the actual time stops small overshoots from adding up.
        // More than a whole frame late, the schedule restarts from now.
        lastPresent_ = now - due > frame ? now : due;
    } else {
        lastPresent_ = SDL_GetPerformanceCounter();
    }
}

// Each call moves lastDelta_ on, so a second caller within a frame would take time away from the
// step. A 3 second stall yields 0.25, which keeps the runtime from taking one huge step.
float DesktopFrontEnd::FrameDelta() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(now - lastDelta_) / static_cast<float>(SDL_GetPerformanceFrequency());
    lastDelta_ = now;
    return std::clamp(dt, 0.0f, 0.25f);
}

bool DesktopFrontEnd::SaveScreenshot(const std::filesystem::path& path) {
    if (!backend_) {
        Log::Error("Screenshot not saved: no window is open");
        return false;
    }
    // No check of window_ is needed: backend_ is non-null only while a window is open.
    window_->MakeCurrent();
    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels = backend_->ReadPixels(w, h);
    if (pixels.empty()) {
        Log::Error("Screenshot not saved: nothing was rendered yet");
        return false;
    }
    return WritePng(path, pixels, w, h);
}

// A negative maxFrames means no limit. The first FrameDelta call discards the time since Open or
// the last run. A close request ends the loop before another step, while a quit raised inside Step
// still lets that frame reach the hook and the screen.
long long DesktopFrontEnd::Run(Runtime& runtime, long long maxFrames, const FrameHook& afterStep) {
    long long frames = 0;
    FrameDelta();
    while ((maxFrames < 0 || frames < maxFrames) && !runtime.IsQuitting()) {
        if (!PumpEvents()) break;
        runtime.Step(FrameDelta());
        if (afterStep) afterStep(frames);
        ++frames;
        Present();
    }
    return frames;
}

}  // namespace engine
