#pragma once
// Points for balls that leave a maze and the perfect bonus. Products and the running score are 64-bit.

#include <cstdint>

namespace twistpath {

struct Scoring {
    // A ball out of a maze: the level, scaled up past the 500-ball cap (integer division).
    static int64_t BallOut(int level, int spawned);
    // The two or fewer balls that end a maze count as the level each.
    static int64_t BallsLeft(int level, int left) { return static_cast<int64_t>(level) * left; }

    // Seconds after the first exit within which the maze must empty for a perfect.
    static float PerfectAllowance(int level);
    static bool IsPerfect(bool allBallsBelow, float now, float firstExitTime, int level, float multiplier);
    static int64_t PerfectBonus(int level);

    // The stored best score saturates at the 32-bit maximum.
    static int32_t Stored(int64_t score);
};

}  // namespace twistpath
