#pragma once
// How many balls a level spawns, how the blob is laid out and how the balls are coloured.

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace twistpath {

struct BallRules {
    static constexpr int kBallMult = 4;
    static constexpr int kMinBallsCnt = 100;
    static constexpr int kMaxSpawned = 500;

    // 100 for levels 1-5, 120 for 6-10, ... (20 more every five levels, uncapped).
    static int GetBallsCnt(int level);
    // What a maze spawns: the count above, at most 500.
    static int Spawned(int level);

    // Rows of the square blob: 17 up to 206 balls, 18 from 207.
    static int BlobSide(int count);
    // Offset of ball `index` from the blob centre in the maze plane.
    static glm::vec2 BlobOffset(int index, int side, float scale);
    // Uniform scale of each ball.
    static float BallScale(int side) { return 11.0f / static_cast<float>(side); }

    // Hue in degrees: yellow for the first hundred, then bands of twenty.
    static float Hue(int id);
    static engine::Color ColorById(int id);
};

}  // namespace twistpath
