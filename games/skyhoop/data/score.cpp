/*
 * Keeps four named scores in step with the store and tells the menu when its texts are out of
 * date. At creation the registry loads each score's local value; when an endless run ends in
 * failure it copies the run's results out of Stats. Accepted changes go through Changed, which
 * finds the registry and lets it decide whether the menu must redraw.
 */
#include "games/skyhoop/data/score.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/data/data.h"
#include "games/skyhoop/data/stats.h"

namespace skyhoop {
namespace {

void Changed(const std::string& name, int score, bool fromLeaderboard) {
    if (GameCenterButton* registry = GameCenterButton::i())
        registry->OnScoreChanged(name, score, fromLeaderboard);
}

}  // namespace

Score::Score(std::string name_) : name(std::move(name_)), hasSuccessfullyLoadedFromLeaderboard(true) {}

Score::Score(std::string name_, std::string board)
    : name(std::move(name_)),
      leaderboardName(std::move(board)),
      hasSuccessfullyLoadedFromLeaderboard(false) {}

// Without a leaderboard name any value is taken, even a lower one. With best and last both at 12,
// a run of 8 leaves the best at 12 and sets the last to 8.
void Score::SetScore(int score) {
    if (!leaderboardName.empty() && score <= localScore) return;
    localScore = score;
    Data::SaveInt(name, localScore);
    Changed(name, localScore, false);
}

// localScore starts at 0, so a missing or zero entry changes nothing and notifies nobody.
void Score::LoadLocal() {
    int stored = Data::LoadInt(name, 0);
    if (stored <= localScore) return;
    localScore = stored;
    Changed(name, localScore, true);
}

void Score::OnLocalUserScoreLoaded(const std::string& /*leaderboardName*/, std::optional<int> score) {
    hasSuccessfullyLoadedFromLeaderboard = true;
    // No answer, or one that does not beat the local score, leaves the local score and the store
    // as they are.
    if (!score || *score <= localScore) return;
    localScore = *score;
    Data::SaveInt(name, localScore);
    Changed(name, localScore, true);
}

void GameCenterButton::OnCreate() {
    SingletonButton<GameCenterButton>::OnCreate();
    // emplace does not replace an existing entry, so without the clear a second creation would
    // keep the old scores.
    scores.clear();
    scores.emplace(kBestScore, Score(kBestScore, "classic"));
    scores.emplace(kLastScore, Score(kLastScore));
    scores.emplace(kHighestHoopStreak, Score(kHighestHoopStreak, "hoop_streak"));
    scores.emplace(kHighestSwishStreak, Score(kHighestSwishStreak, "swish_streak"));
    for (const char* name : {kBestScore, kLastScore, kHighestHoopStreak, kHighestSwishStreak})
        scores.at(name).LoadLocal();
    if (auto* image = object().GetComponent<engine::ui::Image>()) image->SetEnabled(false);
}

void GameCenterButton::OnNewGame(Challenge* challenge) {
    currentChallenge = challenge;
}

void GameCenterButton::OnGameOver(GameOverType type) {
    // A loss that can still be continued is not final and records nothing yet; challenge runs do
    // not touch these scores at all.
    if (type != GameOverType::Fail || currentChallenge) return;
    Stats* stats = Stats::i();
    if (!stats) return;
    scores.at(kBestScore).SetScore(stats->GetScore());
    scores.at(kLastScore).SetScore(stats->GetScore());
    scores.at(kHighestHoopStreak).SetScore(stats->GetLastHoopsPassed());
    scores.at(kHighestSwishStreak).SetScore(stats->GetLastHighestSwishStreak());
}

int GameCenterButton::GetScore(const std::string& name) const {
    return scores.at(name).GetScore();
}

void GameCenterButton::OnScoreChanged(const std::string& scoreName, int /*score*/, bool /*fromLeaderboard*/) {
    // The two streak scores do not trigger the menu's rewrite.
    if ((scoreName == kBestScore || scoreName == kLastScore) && onMenuScoresChanged) onMenuScoresChanged();
}

void GameCenterButton::OnUserLoginSucceeded() {
    SetEnabled(false);
    for (auto& [name, score] : scores) score.LoadFromLeaderboard();
    wantsLeaderboard = false;
}

}  // namespace skyhoop
