#pragma once
// The score of the current play and the best score in the preference store ("BestScore", an int
// shared with another game of the collection). Writing a score above the stored best stores it at
// once and raises onBestScoreChange, so the best is kept on every point, not only at game over. A
// load resets the score (raising onScoreChange); a continue keeps it. Scores saturate.

#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "games/coilrun/framework/game/game_behaviour.h"

namespace coilrun::GameFramework::SimpleGame {

class ScoreManager : public engine::SingleInstance<ScoreManager, GameBehaviour> {
public:
    static constexpr const char* bestScore_saveKey = "BestScore";

    static inline engine::Event<> onScoreChange;
    static inline engine::Event<> onBestScoreChange;

    int Score() const { return score_; }
    void SetScore(int value);
    void AddScore(int value);
    bool HighScoreBeaten() const { return highScoreBeaten_; }

    // 0 when none is stored.
    static int BestScore();
    static void SetBestScore(int value);

protected:
    void OnLoadGame() override;
    void OnSetUp() override;
    void OnTearDown() override;

private:
    int score_ = 0;
    bool highScoreBeaten_ = false;
};

}  // namespace coilrun::GameFramework::SimpleGame
