/*
 * Renders chosen frames into a hidden GL window and writes them out as PNG files. Parse and Add
 * prepare the requests, Begin opens the window and hands a GL backend to the render system, and
 * BeforeStep and AfterStep bracket one runtime step, with drawing switched on just for requested
 * frames. The render system owns the backend; backend_ is a borrowed pointer that also marks
 * recording as active. End undoes Begin and runs from the destructor too, where a second call does
 * nothing.
 */
#include "engine/render/gl/screenshot_recorder.h"

#include <algorithm>
#include <charconv>

#include "engine/core/ascii.h"
#include "engine/core/log.h"
#include "engine/render/gl/gl_backend.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/image_codec.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"

namespace engine {

// Defined here because the header sees GLWindow only as an incomplete type, which unique_ptr
// cannot delete.
ScreenshotRecorder::ScreenshotRecorder() = default;

ScreenshotRecorder::~ScreenshotRecorder() {
    End();
}

std::optional<ScreenshotRequest> ScreenshotRecorder::Parse(std::string_view text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<ScreenshotRequest> {
        if (error) *error = "screenshot '" + std::string(text) + "': " + why;
        return std::nullopt;
    };
    size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0) return fail("expected FRAME:FILE.png");
    std::string_view number = text.substr(0, colon), file = text.substr(colon + 1);
    ScreenshotRequest r;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), r.frame);
    // The end check rejects text that from_chars leaves unread: "12x" stops at the x. A sign or a
    // number too large for the type fails as well.
    if (ec != std::errc() || end != number.data() + number.size())
        return fail("the frame is not a whole number");
    std::string lower = ToLowerAscii(file);
    if (lower.size() < 5 || lower.compare(lower.size() - 4, 4, ".png") != 0)
        return fail("the file must end in .png");
    r.file = std::string(file);
    return r;
}

void ScreenshotRecorder::Add(ScreenshotRequest request) {
    requests_.push_back(std::move(request));
}

bool ScreenshotRecorder::Begin(std::string* error) {
    RenderSystem* system = RenderSystem::Get();
    if (!system) {
        if (error) *error = "no runtime is live";
        return false;
    }
    GLWindow::Options options;
    options.width = Screen::Width();
    options.height = Screen::Height();
    options.title = "arcade screenshots";
    options.offscreen = true;
    window_ = GLWindow::Open(options, error);
    if (!window_) return false;
    auto backend = std::make_unique<GLBackend>();
    if (!backend->Ok()) {
        if (error) *error = "shaders did not build on " + window_->Description();
        // The backend goes first, while the context its GL objects belong to still exists.
        backend.reset();
        window_.reset();
        return false;
    }
    backend_ = backend.get();
    system->SetBackend(std::move(backend));
    system->SetDrawingEnabled(false);
    return true;
}

void ScreenshotRecorder::BeforeStep() {
    if (!backend_) return;
    unsigned long long next = Time::FrameCount();  // index of the frame about to run
    bool due =
        std::any_of(requests_.begin(), requests_.end(), [&](const auto& r) { return r.frame == next; });
    if (RenderSystem* system = RenderSystem::Find()) system->SetDrawingEnabled(due);
}

bool ScreenshotRecorder::AfterStep(std::vector<std::filesystem::path>* unsaved) {
    if (!backend_) return true;
    // The step has already advanced the counter: after the first frame it reads 1, and the frame
    // that ran is 0.
    unsigned long long ran = Time::FrameCount() - 1;
    bool ok = true;
    std::vector<std::uint8_t> pixels;
    int w = 0, h = 0;
    for (const ScreenshotRequest& r : requests_) {
        if (r.frame != ran) continue;
        // Several requests may name the same frame; they share one read-back.
        if (pixels.empty()) {
            window_->MakeCurrent();
            pixels = backend_->ReadPixels(w, h);
        }
        if (!pixels.empty() && WritePng(r.file, pixels, w, h)) {
            ++saved_;
            Log::Info("Screenshot of frame " + std::to_string(ran) + " saved to " + r.file.string());
        } else {
            ok = false;
            if (unsaved) unsaved->push_back(r.file);
        }
    }
    if (RenderSystem* system = RenderSystem::Find()) system->SetDrawingEnabled(false);
    return ok;
}

void ScreenshotRecorder::End() {
    if (!window_) return;
    unsigned long long ran = Time::FrameCount();
    // With 10 frames run, the last index reached is 9, so a request for frame 10 is the first to
    // be reported.
    for (const ScreenshotRequest& r : requests_)
        if (r.frame >= ran)
            Log::Warning("Screenshot of frame " + std::to_string(r.frame) + " not taken: only " +
                         std::to_string(ran) + " frames ran");
    // The backend is replaced with its context current, and the window holding that context closes
    // last.
    window_->MakeCurrent();
    if (RenderSystem* system = RenderSystem::Find()) {
        system->SetBackend(nullptr);
        system->SetDrawingEnabled(true);
    }
    backend_ = nullptr;
    window_.reset();
}

}  // namespace engine
