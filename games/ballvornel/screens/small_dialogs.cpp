/*
 * Toggles a message window and refits a content rectangle to the safe area. The dialog's active
 * state and isShowing_ change together in OnStart, Show and OnClose, so keep them paired.
 */
#include "games/ballvornel/screens/small_dialogs.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/ballvornel/screens/widget_lookup.h"

namespace ballvornel {

void MessageDialog::OnStart() {
    object().SetActive(false);
    isShowing_ = false;
}

void MessageDialog::Show(const std::string& message) {
    if (auto* text = ChildComponent<engine::ui::Text>(object(), "Window/Text")) text->SetText(message);
    object().SetActive(true);
    isShowing_ = true;
}

void MessageDialog::OnClose() {
    object().SetActive(false);
    isShowing_ = false;
}

void MessageDialog::OnUpdate() {
    if (isShowing_ && engine::Input::GetKeyDown("Escape")) OnClose();
}

void SafeAreaResize::SetContent(engine::ui::RectTransform* content) {
    content_ = content;
}

// Anchors are fractions of the screen: on a 1000 x 2000 screen, a safe area with y 100 and height
// 1800 gives vertical anchors 0.05 and 0.95.
void SafeAreaResize::OnUpdate() {
    engine::Rect safe = engine::Screen::SafeArea();
    if (safe.x == safeArea_.x && safe.y == safeArea_.y && safe.width == safeArea_.width &&
        safe.height == safeArea_.height)
        return;
    engine::ui::RectTransform* content = content_.get();
    float w = static_cast<float>(engine::Screen::Width());
    float h = static_cast<float>(engine::Screen::Height());
    if (!content || w <= 0 || h <= 0) return;
    content->SetAnchors({safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h});
    // Remembered only once applied, so a missing content or a zero-sized screen is tried again on
    // the next update.
    safeArea_ = safe;
}

}  // namespace ballvornel
