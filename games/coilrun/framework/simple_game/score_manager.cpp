/*
 * Sends score changes through SetScore, which stores a new best first and raises the score event
 * last, so a score listener already reads the new best.
 */
#include "games/coilrun/framework/simple_game/score_manager.h"

#include "engine/core/math.h"
#include "engine/prefs/prefs.h"
#include "games/coilrun/framework/store/stored_count.h"

namespace coilrun::GameFramework::SimpleGame {

void ScoreManager::SetScore(int value) {
    score_ = value;
    // Strictly above: with a best of 12, a score of 12 changes nothing and 13 is stored.
    if (BestScore() < value) {
        SetBestScore(value);
        highScoreBeaten_ = true;
    }
    onScoreChange.Invoke();
}

void ScoreManager::AddScore(int value) {
    SetScore(engine::SaturatingAdd(score_, value));
}

int ScoreManager::BestScore() {
    return ReadStoredCount(bestScore_saveKey);
}

void ScoreManager::SetBestScore(int value) {
    engine::Prefs::SetInt(bestScore_saveKey, value);
    onBestScoreChange.Invoke();
}

void ScoreManager::OnLoadGame() {
    // The best never reads below 0, so this reset cannot count as a new best.
    SetScore(0);
    highScoreBeaten_ = false;
}

void ScoreManager::OnSetUp() {
    ClaimInstance(engine::kFirstWinsWarned);
}

void ScoreManager::OnTearDown() {
    ReleaseInstance();
}

}  // namespace coilrun::GameFramework::SimpleGame
