#pragma once
// Headless screenshots: renders chosen frames with GL in an offscreen window and saves them as PNG
// (the app's --screenshot FRAME:FILE.png).
//
// Frames count like replays: 0 is the first frame run. Only the requested frames are drawn; the
// others stay as cheap as on the null backend. Use:
//     ScreenshotRecorder shots;  shots.Add(...);  if (!shots.Begin(error)) ...
//     for each frame: shots.BeforeStep(); runtime.Step(dt); shots.AfterStep();
//     shots.End();   // before the runtime goes

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GLWindow;
class GLBackend;

struct ScreenshotRequest {
    unsigned long long frame = 0;
    std::filesystem::path file;
};

class ScreenshotRecorder {
public:
    ScreenshotRecorder();
    ~ScreenshotRecorder();

    // "FRAME:FILE.png": a frame number and a file name ending in .png (any case). None, with the
    // reason in *error, otherwise.
    static std::optional<ScreenshotRequest> Parse(std::string_view text, std::string* error);

    void Add(ScreenshotRequest request);
    const std::vector<ScreenshotRequest>& Requests() const { return requests_; }

    // Opens an offscreen GL window of the current render size and gives the running runtime's
    // renderer the GL backend. False (with the reason) when GL is not available.
    bool Begin(std::string* error);
    // Around each frame. AfterStep returns false if a screenshot due this frame failed, and adds the
    // files it could not write to *unsaved when given.
    void BeforeStep();
    bool AfterStep(std::vector<std::filesystem::path>* unsaved = nullptr);
    // Puts the null backend back and closes the window. Requests never reached are logged.
    void End();

    // Requests saved so far.
    int Saved() const { return saved_; }

private:
    std::vector<ScreenshotRequest> requests_;
    std::unique_ptr<GLWindow> window_;
    GLBackend* backend_ = nullptr;
    int saved_ = 0;
};

}  // namespace engine
