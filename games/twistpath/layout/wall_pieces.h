#pragma once
// Walls as straight box pieces in the maze's local plane. Angles are degrees; a° points to
// (sin a°, cos a°): 0 is straight up and angles grow clockwise.

#include <vector>

#include <glm/glm.hpp>

namespace twistpath {

// A unit box scaled to (length, depth, 5) and turned about the maze's axis.
struct WallPiece {
    glm::vec2 position{0};
    float length = 0;
    float depth = 0;
    float rotation = 0;  // degrees about Z
};

using WallPieces = std::vector<WallPiece>;

// n equal chords circumscribed about radius + depth/2, chord k centred at 360·k/n; chords whose index
// is in `brokenChains` are left out (the list is sorted in place; indices past n match nothing).
void GenerateCircle(WallPieces& pieces, float radius, int chainsCnt, std::vector<int>& brokenChains,
                    float depth);
// Chords along `radius` from `angleFrom` clockwise to `angleTo`, wrapping through 0 when from > to.
void GenerateLerp(WallPieces& pieces, float radius, float angleFrom, float angleTo, float depth);
// A wall on the ray at `angle` from radius1 to radius2, overlapping the rings by half the depth.
void GenerateBlock(WallPieces& pieces, float radius1, float radius2, float angle, float depth);
void GenerateSegment(WallPieces& pieces, glm::vec2 point1, glm::vec2 point2, float depth,
                     float additionalDepth);

}  // namespace twistpath
