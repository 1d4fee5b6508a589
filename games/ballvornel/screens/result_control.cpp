/*
 * Runs the result screen as a small state machine. Show stores the result and enters Showing;
 * OnUpdate times the opening and calls EndOpening, which goes to Continue after a loss with an
 * offer and otherwise straight to Idle. From Continue, OnUpdate moves on to Idle once the continue
 * panel is no longer showing. ChangeState updates the widgets on entering a state, and clicks
 * leave through the public callbacks.
 */
#include "games/ballvornel/screens/result_control.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "games/ballvornel/rules/ab_test.h"
#include "games/ballvornel/screens/continue_panel.h"
#include "games/ballvornel/screens/progress_gauge.h"
#include "games/ballvornel/screens/widget_lookup.h"
#include "launcher/services/ads_all.h"

namespace ballvornel {

std::string CompletionLine(int progress, int progressMax) {
    // Half a shape is added for the one being tried: 3 of 10 gives 3.5 / 10, or 35%. A full 10 of
    // 10 gives 1.05, which the clamp below brings back to 100%. A progressMax of 0 or less counts
    // as complete.
    float fraction =
        progressMax > 0 ? (static_cast<float>(progress) + 0.5f) / static_cast<float>(progressMax) : 1.0f;
    long percent = std::lround(std::clamp(fraction, 0.0f, 1.0f) * 100.0f);
    return std::to_string(percent) + "% COMPLETED";
}

void ResultControl::OnCreate() {
    continuePanel_ = ChildComponent<ContinuePanel>(object(), "ContinuePanel");
    panelA_ = ChildObject(object(), "PanelA");
    panelB_ = ChildObject(object(), "PanelB");
    ui_ = ChildObject(object(), "Ui");
    txtSuccess_ = ChildObject(object(), "PanelB/TxtSuccess");
    txtFailure_ = ChildObject(object(), "PanelB/TxtFailure");
    buttons_ = ChildObject(object(), "Ui/Buttons");
    nextButton_ = ChildObject(object(), "Ui/Buttons/btnNext");
    mapButton_ = ChildObject(object(), "Ui/Buttons/btnMap");
    gauge_ = ChildComponent<ProgressGauge>(object(), "PanelB/ProgressGauge");
    progressText_ = ChildComponent<engine::ui::Text>(object(), "PanelB/Progress");
    scoreText_ = ChildComponent<engine::ui::Text>(object(), "PanelB/Score");
    crystalText_ = ChildComponent<engine::ui::Text>(object(), "PanelB/Crystal/Text");
    for (auto* o : {ui_.get(), txtSuccess_.get(), txtFailure_.get(), buttons_.get()})
        if (o) o->SetActive(false);
    if (auto* t = progressText_.get()) t->SetText("");
    // The panel's callback looks up onClickContinue when it is called, so the owner may assign it
    // after OnCreate.
    if (auto* panel = continuePanel_.get())
        panel->onClickContinue = [this] {
            if (onClickContinue) onClickContinue();
        };
}

// The values are kept in members because several are needed only when the opening ends: the
// completion line, the choice of the continue offer and the next button. Calling Show again
// restarts the opening.
void ResultControl::Show(bool bCleared, bool bShowContinue, bool bNext, int level, int progress,
                         int progressMax, const std::string& materialType, int score, int crystalNum) {
    cleared_ = bCleared;
    showContinue_ = bShowContinue;
    next_ = bNext;
    level_ = level;
    progress_ = progress;
    progressMax_ = progressMax;
    materialType_ = materialType;
    score_ = score;
    crystalNum_ = crystalNum;
    ChangeState(State::Showing);
}

void ResultControl::ChangeState(State next) {
    state_ = next;
    switch (next) {
        case State::Showing:
            if (auto* o = ui_.get()) o->SetActive(false);
            if (auto* o = buttons_.get()) o->SetActive(false);
            // Closes an offer still open from an earlier result, so it does not stay over the new
            // one.
            if (auto* panel = continuePanel_.get()) panel->Hide();
            playing_ = true;
            if (auto* t = progressText_.get()) t->SetText("");
            if (auto* t = scoreText_.get()) t->SetText("");
            if (auto* o = panelA_.get()) o->SetActive(false);
            if (auto* o = panelB_.get()) o->SetActive(true);
            if (auto* g = gauge_.get()) {
                // Setup empties the gauge, so Progress has to follow it; the other way round the
                // bar would end at 0.
                g->Setup(level_, materialType_);
                g->Progress(progress_, progressMax_);
            }
            if (auto* t = scoreText_.get()) t->SetText(std::to_string(score_));
            if (auto* t = crystalText_.get()) t->SetText(std::to_string(crystalNum_));
            openingElapsed_ = 0;
            break;
        case State::Continue:
            if (auto* panel = continuePanel_.get()) panel->Show();
            break;
        case State::Idle:
            // Without a map variant the buttons stay hidden, and a tap on the background moves on
            // through OnBgClick.
            if (ABTest::AnyMap()) {
                if (auto* o = buttons_.get()) o->SetActive(true);
                if (auto* o = nextButton_.get()) o->SetActive(next_);
            }
            break;
    }
}

void ResultControl::EndOpening() {
    if (auto* t = progressText_.get()) t->SetText(CompletionLine(progress_, progressMax_));
    playing_ = false;
    // Buttons lies inside Ui, so Ui must be active for the buttons to appear; they themselves stay
    // hidden until Idle.
    if (auto* o = ui_.get()) o->SetActive(true);
    // A cleared level skips the offer even when showContinue_ is set.
    ChangeState(!cleared_ && showContinue_ ? State::Continue : State::Idle);
}

void ResultControl::OnUpdate() {
    if (state_ == State::Showing && playing_) {
        // Real time: the line comes even while the game's time scale is 0.
        openingElapsed_ += engine::Time::UnscaledDeltaTime();
        if (openingElapsed_ >= kOpeningSeconds) EndOpening();
    } else if (state_ == State::Continue) {
        ContinuePanel* panel = continuePanel_.get();
        // A missing panel counts as closed, so the screen cannot hang in Continue.
        if (!panel || !panel->IsShowing()) ChangeState(State::Idle);
    }
}

void ResultControl::OnNextClick() {
    // Without a handler the press does nothing and brings no ad. With one, the handler runs before
    // the ad is requested.
    if (!onClickNext) return;
    onClickNext();
    if (auto* ads = launcher::AdsAll::Instance()) ads->ShowInterstitial();
}

void ResultControl::OnRetryClick() {
    if (!ABTest::AnyMap() || !onClickRetry) return;
    onClickRetry();
    if (auto* ads = launcher::AdsAll::Instance()) ads->ShowInterstitial();
}

void ResultControl::OnMapClick() {
    if (ABTest::AnyMap() && onClickMap) onClickMap();
}

void ResultControl::SetMapAvailable(bool available) {
    if (auto* map = mapButton_.get()) map->SetActive(available);
}

// Answers only where Idle shows no buttons, so with a map variant a stray tap cannot skip the
// choice. Unlike OnNextClick, it requests no ad.
void ResultControl::OnBgClick() {
    if (!ABTest::AnyMap() && onClickNext) onClickNext();
}

}  // namespace ballvornel
