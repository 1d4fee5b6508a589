#pragma once
// The score and swish multiplier of the run, its streaks, and the lifetime statistics in the store.
// Priority -100: a passed hoop is counted before anything shows the score.

#include "engine/core/ref.h"
#include "games/skyhoop/bases/singleton.h"

namespace skyhoop {

class Stats : public Singleton<Stats> {
public:
    int GetPriority() const override { return -100; }

    void OnCreate() override;
    void OnNewGame(Challenge* challenge) override;
    void OnPassHoop(int swish) override;
    void OnGameOver(GameOverType type) override;
    void OnContinue() override;

    int GetScore() const { return score; }
    int GetMultiplicator() const { return multiplicator; }
    int GetGamesPlayed() const { return gamesPlayed; }
    int GetLastHoopsPassed() const { return hoopsPassed; }
    int GetLastHighestSwishStreak() const { return highestSwishStreak; }
    int GetTotalHoopsPassed() const { return totalHoopsPassed; }
    int GetTotalHoopsInEndless() const { return totalHoopsInEndless; }
    int GetTotalSwishes() const { return totalSwishes; }
    int GetBestSwishCount() const { return bestSwishCount; }
    int GetLastSwishes() const { return swishes; }
    int GetLastHighestNonSwishStreak() const { return highestNonSwishStreak; }
    int GetHighestRotationBetweenHoops() const { return highestRotationBetweenHoops; }
    int GetChallengesPlayed() const { return challengesPlayed; }
    int GetSecondChances() const { return secondChances; }
    float GetTimePlayed() const { return timePlayed; }
    void SetTotalHoopsInEndless(int hoops) { totalHoopsInEndless = hoops; }
    void CheckHighestRotationBetweenHoops(int rotations);

    int score = 0;

private:
    bool Endless() const { return !currentChallenge; }

    int totalHoopsPassed = 0;
    int hoopsPassed = 0;
    int totalHoopsInEndless = 0;
    int totalSwishes = 0;
    int swishes = 0;
    int bestSwishCount = 0;
    int swishStreak = 0;
    int highestSwishStreak = 0;
    int nonSwishStreak = 0;
    int highestNonSwishStreak = 0;
    int highestRotationBetweenHoops = 0;
    float timePlayed = 0;
    float currentTimePlayed = 0;
    // A segment of play is open from a new game or a continue to the next game over, so a second
    // game over for the same death adds no time.
    bool segmentOpen = false;
    int gamesPlayed = 0;
    int challengesPlayed = 0;
    int secondChances = 0;
    engine::Ref<Challenge> currentChallenge;
    int multiplicator = 1;
};

}  // namespace skyhoop
