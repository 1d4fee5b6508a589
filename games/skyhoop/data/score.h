#pragma once
// One stored score of the menu, and the registry of the four that an endless run updates.
// The registry's priority 10 makes it write after every other game-over handler has read them.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "games/skyhoop/bases/singleton_button.h"

namespace skyhoop {

class Score {
public:
    explicit Score(std::string name);
    Score(std::string name, std::string leaderboardName);

    int GetScore() const { return localScore; }
    // A score with a leaderboard only takes a value that beats it.
    void SetScore(int score);
    void LoadLocal();
    // The answer of a leaderboard read (none when it failed).
    void OnLocalUserScoreLoaded(const std::string& leaderboardName, std::optional<int> score);
    void Report() {}
    void LoadFromLeaderboard() {}

    const std::string& Name() const { return name; }
    const std::string& LeaderboardName() const { return leaderboardName; }
    bool HasSuccessfullyLoadedFromLeaderboard() const { return hasSuccessfullyLoadedFromLeaderboard; }

private:
    std::string name;
    std::string leaderboardName;
    int localScore = 0;
    bool hasSuccessfullyLoadedFromLeaderboard;
};

class GameCenterButton : public SingletonButton<GameCenterButton> {
public:
    static constexpr const char* kBestScore = "Best Score";
    static constexpr const char* kLastScore = "Last Score";
    static constexpr const char* kHighestHoopStreak = "Highest Hoop Streak";
    static constexpr const char* kHighestSwishStreak = "Highest Swish Streak";

    int GetPriority() const override { return 10; }

    void OnCreate() override;
    void OnNewGame(Challenge* challenge) override;
    void OnGameOver(GameOverType type) override;
    void OnClick() override {}

    // Throws std::out_of_range for a name outside the four.
    int GetScore(const std::string& name) const;
    void OnScoreChanged(const std::string& scoreName, int score, bool fromLeaderboard);
    void OnUserLoginSucceeded();

    // The menu's rewrite of its best and last score texts; the screens set it.
    static inline std::function<void()> onMenuScoresChanged;

private:
    std::map<std::string, Score> scores;
    engine::Ref<Challenge> currentChallenge;
    bool wantsLeaderboard = true;
};

}  // namespace skyhoop
