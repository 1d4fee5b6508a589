/*
 * Passes values from the game to the widgets and keeps no score or level of its own; the one thing
 * that moves by itself is the fade of the hint line. The two notification methods set a start
 * alpha, an end alpha and a zero clock, and OnUpdate then walks the text between them. OnCreate
 * has to come before the other calls, since it fills the references they write through.
 */
#include "games/ballvornel/screens/hud.h"

#include <algorithm>

#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "games/ballvornel/screens/progress_gauge.h"
#include "games/ballvornel/screens/score_popup.h"
#include "games/ballvornel/screens/widget_lookup.h"

namespace ballvornel {

void Hud::OnCreate() {
    gauge_ = ChildComponent<ProgressGauge>(object(), "SafeArea/ProgressGauge");
    score_ = ChildComponent<engine::ui::Text>(object(), "SafeArea/Score");
    bestScore_ = ChildComponent<engine::ui::Text>(object(), "SafeArea/BestScore");
    crystalText_ = ChildComponent<engine::ui::Text>(object(), "SafeArea/Crystal/Text");
    crystal_ = ChildObject(object(), "SafeArea/Crystal");
    buttonStart_ = ChildObject(object(), "SafeArea/btnStart");
    notification_ = ChildComponent<engine::ui::Text>(object(), "SafeArea/txtNotification");
    scorePopup_ = object().GetComponentInChildren<GetScoreTextAnimation>(true);
    if (auto* t = notification_.get()) t->SetText("");
}

// The best score line is blanked here, so ReflectBestScore must come after Setup for its text to
// stay.
void Hud::Setup(int level, const std::string& material, int crystalNum, int score) {
    if (auto* t = score_.get()) t->SetText(std::to_string(score));
    if (auto* t = bestScore_.get()) t->SetText("");
    if (auto* g = gauge_.get()) g->Setup(level, material);
    SetCrystalNum(crystalNum);
    SetStartButtonEnabled(true);
}

void Hud::SetCrystalNum(int num) {
    if (auto* t = crystalText_.get()) t->SetText(std::to_string(num));
}

void Hud::SetStartButtonEnabled(bool enabled) {
    if (auto* b = buttonStart_.get()) b->SetActive(enabled);
}

void Hud::ReflectBestScore(int score) {
    if (auto* t = bestScore_.get()) t->SetText("BEST: " + std::to_string(score));
}

// score is only the number shown; val and max drive only the gauge.
void Hud::Progress(int score, int val, int max) {
    if (auto* t = score_.get()) t->SetText(std::to_string(score));
    if (auto* g = gauge_.get()) g->Progress(val, max);
}

void Hud::PlayFadeinNotificationMessage(const std::string& message) {
    if (auto* t = notification_.get()) t->SetText(message);
    fadeFrom_ = 0;
    fadeTo_ = 1;
    fadeElapsed_ = 0;
    // Made transparent at once, so the new text does not flash at the old alpha before the next
    // OnUpdate.
    if (auto* t = notification_.get()) t->SetColor(t->GetColor().WithAlpha(0));
}

void Hud::PlayFadeoutNotificationMessage() {
    // Starts from the present alpha, not from 1, so a fade-in cut short does not jump: stopped at
    // 0.6, the line goes from 0.6 down to 0.
    fadeFrom_ = NotificationAlpha();
    fadeTo_ = 0;
    fadeElapsed_ = 0;
}

float Hud::NotificationAlpha() const {
    auto* t = notification_.get();
    return t ? t->GetColor().a : 0.0f;
}

void Hud::OnUpdate() {
    // fadeElapsed_ starts at the full duration, so no fade runs until one of the Play methods sets
    // it to 0.
    if (fadeElapsed_ >= NOTIFICATION_FADE_DURATION) return;
    fadeElapsed_ += engine::Time::DeltaTime();
    // The cap makes a long last frame end exactly on fadeTo_. At 0.125 s of 0.5 s, k is 0.25,
    // which in a fade-in is also the alpha.
    float k = std::min(fadeElapsed_ / NOTIFICATION_FADE_DURATION, 1.0f);
    if (auto* t = notification_.get())
        t->SetColor(t->GetColor().WithAlpha(fadeFrom_ + (fadeTo_ - fadeFrom_) * k));
}

void Hud::PlayGetScoreTextAnimation(glm::vec3 world, int score) {
    if (auto* popup = scorePopup_.get()) popup->PlayAnimation(world, score);
}

void Hud::OnClickStart() {
    if (onClickStart) onClickStart();
}

void Hud::SetProgressColor(const std::string& materialType) {
    if (auto* g = gauge_.get()) g->SetColor(materialType);
}

// The start button and the best score line are left as they are.
void Hud::SetDebugActive(bool active) {
    if (auto* g = gauge_.get()) g->object().SetActive(active);
    if (auto* c = crystal_.get()) c->SetActive(active);
    if (auto* t = crystalText_.get()) t->object().SetActive(active);
    if (auto* t = score_.get()) t->object().SetActive(active);
    if (auto* t = notification_.get()) t->object().SetActive(active);
}

}  // namespace ballvornel
