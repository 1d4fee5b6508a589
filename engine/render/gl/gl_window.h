#pragma once
// An SDL window with a current OpenGL context: desktop GL 3.3 core, or OpenGL ES 3.0 when that is
// what the driver offers. Offscreen windows use SDL's offscreen driver (Mesa EGL), so no display
// is needed. SDL video and the GL driver stay loaded once the first window opened, and that first
// window picks the video driver for the process.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class GLWindow {
public:
    struct Options {
        int width = 450;
        int height = 800;
        std::string title = "arcade";
        bool resizable = true;
        // Hidden, and on SDL's offscreen driver unless SDL_VIDEODRIVER names another one.
        bool offscreen = false;
        // Ask for OpenGL ES 3.0 first (the phone's subset) instead of desktop GL 3.3 core.
        bool preferEs = false;
    };

    // None on failure, with the reason in *error.
    static std::unique_ptr<GLWindow> Open(const Options& options, std::string* error);
    ~GLWindow();
    GLWindow(const GLWindow&) = delete;
    GLWindow& operator=(const GLWindow&) = delete;

    SDL_Window* Window() const { return window_; }
    void MakeCurrent();
    // Pixels of the drawable area (may differ from window units on high-density displays).
    void DrawableSize(int& width, int& height) const;
    void WindowSize(int& width, int& height) const;
    bool IsEs() const { return es_; }
    const std::string& Description() const { return description_; }
    // 0 off, 1 on; false when the driver refused.
    bool SetSwapInterval(int interval);
    void Swap();

private:
    GLWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool es_ = false;
    std::string description_;
};

}  // namespace engine
