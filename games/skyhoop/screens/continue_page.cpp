/*
 * Answers a CanContinue game over a second later, with the offer when MayContinue allows it and
 * with a final Fail otherwise. An open offer ends in OnContinue, which uses up the run's one
 * chance, or in Abort, which reports Fail.
 */
#include "games/skyhoop/screens/continue_page.h"

#include "games/skyhoop/challenges/challenge.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/my_tip_view.h"

namespace skyhoop {

void ContinuePage::OnCreate() {
    Page<ContinuePage>::OnCreate();
    // Invoke looks its targets up by these names, so they must match the strings used in
    // OnGameOver.
    RegisterMethod("Show", [this] { Show(); });
    RegisterMethod("CannotContinue", [this] { CannotContinue(); });
}

void ContinuePage::OnNewGame(Challenge* challenge) {
    currentChallenge = challenge;
    isLastChance = false;
    // An answer still pending from the last run must not open over the new one.
    CancelInvoke();
}

bool ContinuePage::MayContinue() const {
    Challenge* challenge = currentChallenge.get();
    return !isLastChance && (!challenge || challenge->hasContinue);
}

void ContinuePage::OnGameOver(GameOverType type) {
    // The Fail sent by Abort or CannotContinue must not schedule another offer.
    if (type != GameOverType::CanContinue) return;
    Invoke(MayContinue() ? "Show" : "CannotContinue", kOfferDelay);
}

void ContinuePage::OnContinue() {
    isLastChance = true;
    Hide();
}

void ContinuePage::OnBackToMenu() {
    CancelInvoke();
    Hide();
}

void ContinuePage::TryContinue() {
    launcher::AdsAll* ads = launcher::AdsAll::Instance();
    if (ads && ads->CheckVideoAvailable())
        ads->ShowVideo();
    else
        launcher::MyTipView::ShowTips(kNoVideo);
}

void ContinuePage::Abort() {
    Hide();
    Neuron::GameOver(GameOverType::Fail);
}

void ContinuePage::CannotContinue() {
    Neuron::GameOver(GameOverType::Fail);
}

void ContinuePage::VideoRW() {
    ContinuePage* page = ContinuePage::i();
    if (page && page->IsVisible()) Neuron::Continue();
}

}  // namespace skyhoop
