/*
 * Compares the running score with the best in preferences on every gain and stores a higher one at
 * once, without waiting for the attempt to end.
 */
#include "games/swishbolt/challenges/challenge_endless.h"

#include "engine/prefs/prefs.h"

namespace swishbolt {

void ChallengeEndless::OnCreate() {
    objective = engine::Prefs::GetInt(scorePrefKey, 0);
}

void ChallengeEndless::AddPoints(int points) {
    score += points;
    // A tie stores nothing: with a best of 10, a score of 10 passes by and 11 is written.
    if (engine::Prefs::GetInt(scorePrefKey, 0) < score) {
        objective = score;
        engine::Prefs::SetInt(scorePrefKey, score);
    }
}

bool ChallengeEndless::IsValid() const {
    return objective < score;
}

}  // namespace swishbolt
