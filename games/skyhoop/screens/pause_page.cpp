/*
 * Raises two buttons on tall screens when the page is created, and resumes play on a press while
 * it is visible.
 */
#include "games/skyhoop/screens/pause_page.h"

#include "engine/render/screen.h"

namespace skyhoop {
namespace {

void RaiseToTop(engine::ui::RectTransform* rect) {
    if (!rect) return;
    glm::vec2 min = rect->AnchorMin(), max = rect->AnchorMax();
    // Both vertical anchors get the same height and the offset becomes 0, so the button sits
    // exactly on that line; its horizontal placement is kept.
    rect->SetAnchors({min.x, PausePage::kTallAnchor}, {max.x, PausePage::kTallAnchor});
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
}

}  // namespace

bool PausePage::IsTall(int width, int height) {
    if (width <= 0) return false;
    float ratio = static_cast<float>(height) / static_cast<float>(width);
    // 1080 by 2160 gives 2 and is tall, 1080 by 1920 gives about 1.78 and is not. A ratio of
    // exactly 17 to 9 rounds just below the limit in single precision and is not tall.
    return static_cast<double>(ratio) >= kTallRatio;
}

void PausePage::OnCreate() {
    Page<PausePage>::OnCreate();
    if (!IsTall(engine::Screen::Width(), engine::Screen::Height())) return;
    RaiseToTop(pauseButton.get());
    RaiseToTop(soundButton.get());
}

void PausePage::OnPointerDown(engine::ui::PointerEventData&) {
    if (visible) Neuron::Unpause();
}

}  // namespace skyhoop
