/*
 * Works out ball counts, blob grid, sizes and colours from plain numbers, with no state kept.
 */
#include "games/twistpath/rules/ball_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "games/twistpath/util/hue.h"

namespace twistpath {

int BallRules::GetBallsCnt(int level) {
    // Wide, and held within an int: a stored level near either end of the integers must not overflow.
    const long long count = kMinBallsCnt + static_cast<long long>(kBallMult) * ((static_cast<long long>(level) - 1) / 5) * 5;
    return static_cast<int>(std::clamp<long long>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The cap takes hold from level 101, where the count first reaches 500.
int BallRules::Spawned(int level) {
    return std::min(kMaxSpawned, GetBallsCnt(level));
}

int BallRules::BlobSide(int count) {
    // The clamp holds the root between 17.3 and 18.2, so the side is 17 or 18 whatever the count.
    const int clamped = std::max(300, std::min(330, count + 100));
    return static_cast<int>(std::lround(std::sqrt(static_cast<double>(clamped))));
}

glm::vec2 BallRules::BlobOffset(int index, int side, float scale) {
    // Fills row by row, and side must not be 0. With side 17, ball 144 is row 8, column 8, exactly
    // the centre.
    const int q = index / side;
    const int m = index % side;
    const int h = side / 2;
    const float step = scale * 4.0f / static_cast<float>(side);
    return {static_cast<float>(q - h) * step, static_cast<float>(m - h) * step};
}

float BallRules::Hue(int id) {
    if (id < 100) return 60;
    static constexpr float kBands[] = {120, 190, 0, 30, 155, 90, 15, 75};
    // The bands repeat every 160 balls: ball 145 gives 45 / 20 = 2, hue 0, and ball 260 starts
    // again at 120.
    const int k = (id - 100) % 160;
    return kBands[k / 20];
}

engine::Color BallRules::ColorById(int id) {
    return HueColor(Hue(id) / 360.0f);
}

}  // namespace twistpath
