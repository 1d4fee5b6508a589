#include "engine/render/gl/gl_window.h"

#include <cstdlib>
#include <cstring>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";

// Video and the GL driver stay loaded for the rest of the process once started: windows come and
// go (tests, screenshots) without reloading the driver, and a driver unloaded while the process
// runs takes the memory it still points to with it. The first window decides the video driver.
bool InitVideo(bool offscreen, std::string* error) {
    static bool ready = false;
    if (ready) return true;
    if (offscreen && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, kOffscreenDriver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("SDL video did not start: ") + SDL_GetError();
        return false;
    }
    // With no display SDL falls back to its offscreen driver, where a window is never seen.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!offscreen && driver && std::strcmp(driver, kOffscreenDriver) == 0 &&
        !(asked && std::strstr(asked, kOffscreenDriver))) {
        if (error) *error = "no display to show a window on";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        if (error) *error = std::string("no OpenGL library: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    ready = true;
    return true;
}

// Depth and stencil live in our own render target, so the window needs neither.
void SetAttributes(bool es) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

void* CreateContext(SDL_Window* window, bool es) {
    SetAttributes(es);
    return SDL_GL_CreateContext(window);
}

}  // namespace

std::unique_ptr<GLWindow> GLWindow::Open(const Options& options, std::string* error) {
    if (!InitVideo(options.offscreen, error)) return nullptr;
    std::unique_ptr<GLWindow> w(new GLWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (options.resizable && !options.offscreen) flags |= SDL_WINDOW_RESIZABLE;
    SetAttributes(false);
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) {
        if (error) *error = std::string("window not created: ") + SDL_GetError();
        return nullptr;
    }
    w->es_ = options.preferEs;
    w->context_ = CreateContext(w->window_, w->es_);
    if (!w->context_) {
        std::string firstError = SDL_GetError();
        w->es_ = !w->es_;
        w->context_ = CreateContext(w->window_, w->es_);
        if (!w->context_) {
            if (error)
                *error = "no OpenGL 3.3 core nor ES 3.0 context (" + firstError + "; " + SDL_GetError() + ")";
            return nullptr;
        }
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    w->description_ = std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?") + ", " +
                      (version ? version : "?") + ", " + (renderer ? renderer : "?");
    // A desktop context that cannot run our shaders is as good as none.
    if (epoxy_is_desktop_gl() && epoxy_gl_version() < 33) {
        if (error) *error = "OpenGL " + std::to_string(epoxy_gl_version()) + " is older than 3.3";
        return nullptr;
    }
    return w;
}

GLWindow::~GLWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

void GLWindow::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

void GLWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GLWindow::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

bool GLWindow::SetSwapInterval(int interval) {
    return SDL_GL_SetSwapInterval(interval) == 0;
}

void GLWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
