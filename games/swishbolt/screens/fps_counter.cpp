/*
 * Smooths frame times with a running average and counts recent touches. Each component keeps its
 * own state and updates it once per callback; the two displays also submit their label each time,
 * while FPSCounter just holds its value for others to read.
 */
#include "games/swishbolt/screens/fps_counter.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/debug_overlay.h"

namespace swishbolt {
namespace {

// Each frame closes a tenth of the gap to the new value. Starting from 0 with steady 20 ms frames
// it reads 2, 3.8, then 5.42 ms, so early frame rates come out too high.
constexpr float kSmoothing = 0.1f;
constexpr engine::Color kLabelColor{0, 0, 0.5f, 1};

void TopLabel(float y, const char* text) {
    float w = static_cast<float>(engine::Screen::Width());
    float h = static_cast<float>(engine::Screen::Height());
    engine::ui::DebugLabel label;
    // y counts down from the top while the rectangle counts up from the bottom: at a height of
    // 1000, y = 100 puts its lower edge at 880.
    label.rect = {0, h - y - h * 0.02f, w, h * 0.02f};
    label.text = text;
    label.fontSize = std::max(1, static_cast<int>(h * 0.05f));
    label.color = kLabelColor;
    label.alignment = engine::ui::TextAnchor::UpperCenter;
    engine::ui::DebugOverlay::Label(label);
}

}  // namespace

float FPSCounter::GetCurrentFPS() const {
    return deltaTime_ > 0 ? 1.0f / deltaTime_ : std::numeric_limits<float>::infinity();
}

void FPSCounter::OnLateUpdate() {
    // Skipped while paused, when a delta of zero would drag the average towards 0.
    if (engine::Time::TimeScale() > 0) deltaTime_ += (engine::Time::DeltaTime() - deltaTime_) * kSmoothing;
}

void FPSDisplay::OnUpdate() {
    deltaTime_ += (engine::Time::DeltaTime() - deltaTime_) * kSmoothing;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", deltaTime_ * 1000.0f,
                  deltaTime_ > 0 ? 1.0f / deltaTime_ : 0.0f);
    TopLabel(0, text);
}

void TapPerSecDisplay::OnUpdate() {
    float now = engine::Time::TimeSinceLevelLoad();
    for (const engine::Touch& t : engine::Input::Touches())
        if (t.phase == engine::TouchPhase::Began) taps_.push_back(now);
    // Pruned before counting, and the limit is exclusive: a touch at 4.0 s no longer counts at 5.0
    // s.
    std::erase_if(taps_, [now](float t) { return t <= now - 1.0f; });
    tapsPerSecond_ = static_cast<float>(taps_.size());
    char text[32];
    std::snprintf(text, sizeof text, "TPS %.1f)", tapsPerSecond_);
    TopLabel(100, text);
}

}  // namespace swishbolt
