/*
 * Ties the continue offer to ContinueManager: a press asks the manager for a continue, the
 * countdown label polls its remaining time on each update, and the switch listens to its countdown
 * event. The button and the label look the manager up on each use and do nothing without one.
 */
#include "games/coilrun/framework/simple_game/continue_offer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/coilrun/framework/simple_game/continue_manager.h"

namespace coilrun::GameFramework::SimpleGame {

void ContinueButton::OnClick() {
    if (ContinueManager* manager = ContinueManager::Instance()) manager->AskForContinue();
}

int CountdownCounter::SecondsShown(float remaining) {
    // The lower bound covers a time that ran past zero: 4.2 shows 5, 0.3 shows 1 and -1.4 shows 0.
    return std::max(0, static_cast<int>(std::ceil(remaining)));
}

void CountdownCounter::OnUpdate() {
    engine::ui::Text* text = textComponent.get();
    const ContinueManager* manager = ContinueManager::Instance();
    if (!text || !manager) return;
    text->SetText(std::to_string(SecondsShown(manager->CountdownRemainingTime())));
}

void ActivatorController_Continue::OnCreate() {
    token_ = ContinueManager::onContinueCountdownToggle.AddListener(*this, [this](bool running) { Apply(running); });
    // Start hidden, until the event reports a running countdown.
    Apply(false);
}

void ActivatorController_Continue::OnDestroy() {
    ContinueManager::onContinueCountdownToggle.RemoveListener(token_);
}

void ActivatorController_Continue::Apply(bool running) {
    if (ActivationKit::Activator* a = activator.get()) a->SetSelectedIndex(running ? 1 : 0);
}

}  // namespace coilrun::GameFramework::SimpleGame
