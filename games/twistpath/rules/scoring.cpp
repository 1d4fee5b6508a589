/*
 * Turns level and timing into points, with no state of its own.
 */
#include "games/twistpath/rules/scoring.h"

#include <algorithm>
#include <limits>

#include "games/twistpath/rules/ball_rules.h"

namespace twistpath {

int64_t Scoring::BallOut(int level, int spawned) {
    if (spawned <= 0) return 0;
    // Multiplies before dividing to keep precision: level 150 with 500 spawned gives 150 * 680 /
    // 500 = 204.
    return static_cast<int64_t>(level) * BallRules::GetBallsCnt(level) / spawned;
}

float Scoring::PerfectAllowance(int level) {
    // 2.8 seconds at level 1, 1.2 at level 9, then a flat 1.
    return level <= 9 ? 3.0f - 0.2f * static_cast<float>(level) : 1.0f;
}

bool Scoring::IsPerfect(bool allBallsBelow, float now, float firstExitTime, int level, float multiplier) {
    // The quarter second is added after the multiplier, so it is not scaled.
    return allBallsBelow && now < firstExitTime + PerfectAllowance(level) * multiplier + 0.25f;
}

int64_t Scoring::PerfectBonus(int level) {
    return static_cast<int64_t>(level) * (100 + 4 * 5 * ((static_cast<int64_t>(level) - 1) / 5));
}

int32_t Scoring::Stored(int64_t score) {
    return static_cast<int32_t>(std::clamp<int64_t>(score, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace twistpath
