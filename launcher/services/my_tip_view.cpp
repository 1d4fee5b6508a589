/*
 * Puts short messages on one registered view: ShowTips switches it on, Show fills it and starts
 * the timer, and HideLater switches it off.
 */
#include "launcher/services/my_tip_view.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace launcher {

void MyTipView::SetLabel(engine::ui::Text* label) {
    lblText_ = label;
}

void MyTipView::OnCreate() {
    ClaimInstance(engine::kNewestWins);
}
void MyTipView::OnStart() {
    object().SetActive(false);
}

void MyTipView::ShowTips(const std::string& text) {
    MyTipView* view = Instance();
    if (!view) return;
    view->object().SetActive(true);
    view->Show(text);
}

void MyTipView::Show(const std::string& text) {
    // Moved last among its siblings so that it is drawn over them.
    transform().SetAsLastSibling();
    // Without a label only the text is skipped; the timer still runs.
    if (lblText_) lblText_->SetText(text);
    StartRoutine(HideLater());
}

std::string MyTipView::Shown() const {
    return lblText_ ? lblText_->GetText() : std::string();
}

engine::Routine MyTipView::HideLater() {
    co_await engine::WaitSeconds(kShowSeconds);
    object().SetActive(false);
}

}  // namespace launcher
