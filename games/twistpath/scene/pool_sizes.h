#pragma once
// How many copies the scene's pools make. The wall pool covers the largest layout; the ball pool holds
// a full maze of balls and the previous maze's, which go back only on the sweep after the next spawn.

namespace twistpath {

struct PoolSizes {
    static constexpr int kWallPieces = 400;
    static constexpr int kBalls = 1000;
    static constexpr int kScoreLabels = 40;
    static constexpr int kConfetti = 200;
};

}  // namespace twistpath
