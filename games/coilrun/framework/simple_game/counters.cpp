/*
 * Keeps labels in step with the score, the best score and the money by two routes: a listener on
 * the manager's static event redraws on a change, and OnEnable redraws when the component comes
 * back. Drawing reads the count afresh from its manager, so no label holds a copy that could go
 * stale. The token from AddListener is kept to undo the subscription in OnDestroy.
 */
#include "games/coilrun/framework/simple_game/counters.h"

#include <string>

#include "games/coilrun/framework/simple_game/money_manager.h"
#include "games/coilrun/framework/simple_game/score_manager.h"

namespace coilrun::GameFramework::SimpleGame {

void ScoreCounter::OnCreate() {
    token_ = ScoreManager::onScoreChange.AddListener(*this, [this] { Show(); });
}

void ScoreCounter::OnEnable() {
    Show();
}

void ScoreCounter::OnDestroy() {
    ScoreManager::onScoreChange.RemoveListener(token_);
}

void ScoreCounter::Show() {
    engine::ui::Text* text = textComponent.get();
    if (!text) return;
    const ScoreManager* manager = ScoreManager::Instance();
    // Without a manager the score counts as 0.
    const int score = manager ? manager->Score() : 0;
    const bool shown = score > 0 || !hideZeroScore;
    // The text component is switched off, not this one, so Show can turn it on again at the first
    // point.
    text->SetEnabled(shown);
    if (shown) text->SetText(std::to_string(score));
}

void BestScoreCounter::OnStart() {
    started_ = true;
    token_ = ScoreManager::onBestScoreChange.AddListener(*this, [this] { Show(); });
    Show();
}

void BestScoreCounter::OnEnable() {
    // An enable that comes before OnStart is skipped; OnStart draws by itself.
    if (started_) Show();
}

void BestScoreCounter::OnDestroy() {
    ScoreManager::onBestScoreChange.RemoveListener(token_);
}

void BestScoreCounter::Show() {
    if (engine::ui::Text* text = textComponent.get()) text->SetText(std::to_string(ScoreManager::BestScore()));
}

void MoneyCounter::OnCreate() {
    token_ = MoneyManager::onMoneyChange.AddListener(*this, [this] { Show(); });
}

void MoneyCounter::OnEnable() {
    Show();
}

void MoneyCounter::OnDestroy() {
    MoneyManager::onMoneyChange.RemoveListener(token_);
}

void MoneyCounter::Show() {
    if (engine::ui::Text* text = textComponent.get()) text->SetText(std::to_string(MoneyManager::Money()));
}

void ActivateOnlyWhenHaveABestScore::OnStart() {
    started_ = true;
    Apply();
}

void ActivateOnlyWhenHaveABestScore::OnEnable() {
    if (started_) Apply();
}

void ActivateOnlyWhenHaveABestScore::Apply() {
    if (engine::Object* root = activationRoot.get()) root->SetActive(ScoreManager::BestScore() > 0);
}

}  // namespace coilrun::GameFramework::SimpleGame
