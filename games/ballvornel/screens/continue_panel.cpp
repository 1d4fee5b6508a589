/*
 * Show and Hide change the show_ flag and the object's active state together, and the flag is what
 * IsShowing reports to the result screen. Pressing continue only asks for the video; the continue
 * itself starts from VideoRW.
 */
#include "games/ballvornel/screens/continue_panel.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "games/ballvornel/rules/ab_test.h"
#include "games/ballvornel/screens/widget_lookup.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/my_tip_view.h"

namespace ballvornel {

void ContinuePanel::OnCreate() {
    ClaimInstance(engine::kNewestWins);
    progress_ = ChildComponent<engine::ui::Image>(object(), "Window/Progress");
}

void ContinuePanel::OnStart() {
    if (ABTest::AnyMap()) duration_ = 3;
}

void ContinuePanel::Show() {
    show_ = true;
    elapsed_ = 0;
    if (auto* p = progress_.get()) p->SetFillAmount(1);
    object().SetActive(true);
}

void ContinuePanel::Hide() {
    show_ = false;
    object().SetActive(false);
}

// Without an ad service or a ready video the player gets a message and the panel stays up.
void ContinuePanel::OnClickContinue() {
    launcher::AdsAll* ads = launcher::AdsAll::Instance();
    if (ads && ads->CheckVideoAvailable())
        ads->ShowVideo();
    else
        launcher::MyTipView::ShowTips(kNoVideoMessage);
}

void ContinuePanel::VideoRW() {
    if (onClickContinue) onClickContinue();
}

}  // namespace ballvornel
