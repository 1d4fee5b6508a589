/*
 * Turns circles, arcs, rays and segments into straight boxes, appended to the caller's list
 * without clearing it. Curves become chords measured at the outer face, radius + depth / 2, so
 * that neighbouring boxes meet there without a gap. Maze angles grow clockwise while box rotation
 * grows the other way, hence the negated angles; GenerateSegment works from plain coordinates and
 * needs no change of sign.
 */
#include "games/twistpath/layout/wall_pieces.h"

#include <algorithm>
#include <cmath>

namespace twistpath {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegrees = 180.0f / kPi;

glm::vec2 OnRay(float radius, float radians) {
    return {radius * std::sin(radians), radius * std::cos(radians)};
}

}  // namespace

void GenerateCircle(WallPieces& pieces, float radius, int chainsCnt, std::vector<int>& brokenChains,
                    float depth) {
    // The binary search below relies on this order.
    std::sort(brokenChains.begin(), brokenChains.end());
    if (chainsCnt <= 0) return;
    const float length = 2 * (radius + depth / 2) * std::tan(kPi / chainsCnt);
    for (int j = 0; j < chainsCnt; ++j) {
        if (std::binary_search(brokenChains.begin(), brokenChains.end(), j)) continue;
        const float theta = 2 * kPi * j / chainsCnt;
        pieces.push_back({OnRay(radius, theta), length, depth, -theta * kDegrees});
    }
}

void GenerateLerp(WallPieces& pieces, float radius, float angleFrom, float angleTo, float depth) {
    // From 340 to 20 becomes 340 to 360 and 0 to 20, each with its own minimum of five chords.
    if (angleFrom > angleTo) {
        GenerateLerp(pieces, radius, angleFrom, 360, depth);
        GenerateLerp(pieces, radius, 0, angleTo, depth);
        return;
    }
    const float span = angleTo - angleFrom;
    // About one chord per ten degrees, at least five: a span of 40 gives five of 8 degrees, 120
    // gives twelve.
    const int n = std::max(5, static_cast<int>(std::floor(span / 10)));
    const float half = span / (2.0f * n) / kDegrees;
    const float length = 2 * (radius + depth / 2) * std::tan(half);
    for (int i = 0; i < n; ++i) {
        const float a = angleFrom + span * (i + 0.5f) / n;
        pieces.push_back({OnRay(radius, a / kDegrees), length, depth, -a});
    }
}

void GenerateBlock(WallPieces& pieces, float radius1, float radius2, float angle, float depth) {
    // A negative length (radius2 well inside radius1) mirrors the box; a box mirrored is the same box.
    const float length = std::fabs(radius2 - radius1 + depth);
    // The extra 90 degrees lays the box's length along the ray instead of across it.
    pieces.push_back({OnRay((radius1 + radius2) / 2, angle / kDegrees), length, depth, -(angle + 90)});
}

void GenerateSegment(WallPieces& pieces, glm::vec2 point1, glm::vec2 point2, float depth,
                     float additionalDepth) {
    const glm::vec2 d = point2 - point1;
    pieces.push_back(
        {(point1 + point2) / 2.0f, glm::length(d) + additionalDepth, depth, std::atan2(d.y, d.x) * kDegrees});
}

}  // namespace twistpath
