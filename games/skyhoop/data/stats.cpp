/*
 * Counts one run and the lifetime totals side by side. OnCreate loads the totals, OnNewGame clears
 * the run's counters, OnPassHoop raises both in memory, and OnGameOver writes the totals to the
 * store. Games, challenges, second chances and the rotation record are saved as soon as they
 * change. Whether a run counts as endless depends on the challenge remembered in OnNewGame.
 */
#include "games/skyhoop/data/stats.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/time/time.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/data/data.h"

namespace skyhoop {
namespace {

float GameClock() {
    return engine::Time::TimeSinceStartup();
}

// Counters stop at the largest int instead of wrapping to negative counts.
void Increment(int& counter, int by = 1) {
    counter = engine::SaturatingAdd(counter, by);
}

}  // namespace

void Stats::OnCreate() {
    Singleton<Stats>::OnCreate();
    totalHoopsPassed = Data::LoadInt("Total Hoops Passed", 0);
    totalHoopsInEndless = Data::LoadInt("Total Hoops In Endless", -1);
    // The fallback of -1 marks a store without this key. The endless count then starts from the
    // overall total, say 40, and is saved at once so that later challenge hoops, which raise only
    // the overall total, cannot leak into it.
    if (totalHoopsInEndless == -1) {
        totalHoopsInEndless = totalHoopsPassed;
        Data::SaveInt("Total Hoops In Endless", totalHoopsInEndless);
    }
    totalSwishes = Data::LoadInt("Total Swishes", 0);
    bestSwishCount = Data::LoadInt("Best Swish Count", 0);
    highestRotationBetweenHoops = Data::LoadInt("Highest Rotation Between Hoops", 0);
    timePlayed = Data::LoadFloat("Time Played", 0);
    gamesPlayed = Data::LoadInt("Games Played", 0);
    challengesPlayed = Data::LoadInt("Challenges Played", 0);
    secondChances = Data::LoadInt("Second Chances", 0);
}

void Stats::OnNewGame(Challenge* challenge) {
    currentChallenge = challenge;
    score = 0;
    multiplicator = 1;
    hoopsPassed = swishes = swishStreak = highestSwishStreak = nonSwishStreak = highestNonSwishStreak = 0;
    // The clock's reading at the start of the segment, not a duration; OnGameOver subtracts it.
    currentTimePlayed = GameClock();
    segmentOpen = true;
    if (!challenge) {
        Increment(gamesPlayed);
        Data::SaveInt("Games Played", gamesPlayed);
    } else {
        Increment(challengesPlayed);
        Data::SaveInt("Challenges Played", challengesPlayed);
    }
}

// A value below 2 is a hoop whose rim was touched. From 2 up the hoop is clean, and the amount
// added comes from the multiplier here, not from the argument.
void Stats::OnPassHoop(int swish) {
    if (swish < 2) {
        multiplicator = 1;
        Increment(score);
        swishStreak = 0;
        Increment(nonSwishStreak);
        highestNonSwishStreak = std::max(highestNonSwishStreak, nonSwishStreak);
    } else {
        Increment(multiplicator);
        // The multiplier rises before it is added: three clean hoops from the start add 2, 3 and
        // 4, making 9, and a touched one then adds 1 and resets it.
        Increment(score, multiplicator);
        nonSwishStreak = 0;
        Increment(totalSwishes);
        Increment(swishes);
        Increment(swishStreak);
        highestSwishStreak = std::max(highestSwishStreak, swishStreak);
    }
    Increment(totalHoopsPassed);
    Increment(hoopsPassed);
    if (Endless()) Increment(totalHoopsInEndless);
}

void Stats::OnGameOver(GameOverType /*type*/) {
    Data::SaveInt("Total Hoops Passed", totalHoopsPassed);
    if (Endless()) Data::SaveInt("Total Hoops In Endless", totalHoopsInEndless);
    Data::SaveInt("Total Swishes", totalSwishes);
    if (swishes > bestSwishCount) {
        bestSwishCount = swishes;
        Data::SaveInt("Best Swish Count", bestSwishCount);
    }
    // This record has no member of its own, so the stored value is read for the comparison.
    if (Data::LoadInt("Best Non Swish Streak", 0) < highestNonSwishStreak)
        Data::SaveInt("Best Non Swish Streak", highestNonSwishStreak);
    if (segmentOpen) {
        // Time between a death and a continue is left out: start at 0, die at 30, continue at 40
        // and die at 50 adds 30 and then 10 seconds.
        timePlayed += GameClock() - currentTimePlayed;
        segmentOpen = false;
    }
    Data::SaveFloat("Time Played", timePlayed);
}

// Score, multiplier and streaks carry over; only a new time segment opens.
void Stats::OnContinue() {
    currentTimePlayed = GameClock();
    segmentOpen = true;
    Increment(secondChances);
    Data::SaveInt("Second Chances", secondChances);
}

void Stats::CheckHighestRotationBetweenHoops(int rotations) {
    if (rotations <= highestRotationBetweenHoops) return;
    highestRotationBetweenHoops = rotations;
    Data::SaveInt("Highest Rotation Between Hoops", rotations);
}

}  // namespace skyhoop
