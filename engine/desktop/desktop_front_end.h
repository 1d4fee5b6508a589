#pragma once
// The desktop window: shows the rendered frames, turns window events into input, and paces frames.
//
// Input rules: the left mouse button is finger 0 (a touch, never also a mouse-button press); the
// other buttons are mouse buttons 1 and 2; the wheel is the input's wheel (positive away from the
// user, whatever the system's scrolling direction); real touch events keep fingers of their own; Escape and
// the Android back key are the key "Escape"; focus loss pauses the application, focus gain resumes.
// Window coordinates are turned into render pixels (origin bottom-left), so a set resolution moves
// touches with it.
//
// Pacing: with vsync on (Screen::VSyncCount() > 0) frames follow the display; with vsync off they
// are paced to Screen::TargetFrameRate(), or to the display's rate when that is -1.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

union SDL_Event;

namespace engine {

class GLWindow;
class GLBackend;
class Runtime;

class DesktopFrontEnd {
public:
    DesktopFrontEnd();
    ~DesktopFrontEnd();
    DesktopFrontEnd(const DesktopFrontEnd&) = delete;
    DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;

    // Opens a resizable window and gives the running runtime's renderer the GL backend. False, with
    // the reason logged, when no window or GL context can be had. offscreen: hidden, on SDL's
    // offscreen driver (tests, headless screenshots).
    bool Open(int width, int height, const std::string& title, bool offscreen = false);
    bool IsOpen() const { return window_ != nullptr; }
    void Close();

    // Handles every waiting event. Returns false once the window was asked to close.
    bool PumpEvents();
    bool QuitRequested() const { return quit_; }
    // Handles one event as PumpEvents would (tests feed synthetic events).
    void HandleEvent(const SDL_Event& event);

    // Shows the last rendered frame, then waits for the next frame's time.
    void Present();
    // Seconds since the previous call (the real frame time to step the runtime with), capped at 0.25.
    float FrameDelta();

    // The last rendered frame as PNG.
    bool SaveScreenshot(const std::filesystem::path& path);

    // Pump, step and present until the window closes or the runtime quits; returns frames run.
    // afterStep sees each frame rendered, before it is shown; frames count from 0.
    using FrameHook = std::function<void(long long frame)>;
    long long Run(Runtime& runtime, long long maxFrames = -1, const FrameHook& afterStep = {});

    GLBackend* Backend() const { return backend_; }

private:
    struct Pointer {
        float x, y;
    };
    Pointer ToScreen(float windowX, float windowY) const;
    void SyncWindowSize();
    void ApplyScreenSettings();
    void Pace();
    int FingerFor(std::int64_t touchFinger, bool allocate);

    std::unique_ptr<GLWindow> window_;
    GLBackend* backend_ = nullptr;
    bool quit_ = false;
    bool leftDown_ = false;
    std::map<std::int64_t, int> fingers_;  // SDL finger id -> our finger id
    int appliedVsync_ = -1;
    bool vsyncWorks_ = false;
    int appliedSleep_ = 0;
    std::uint64_t lastPresent_ = 0;
    std::uint64_t lastDelta_ = 0;
};

}  // namespace engine
