/*
 * Finds where a ball can get out of a maze, and moves ball positions that cannot to places that
 * can. The constructor draws the walls, widened by the ball radius, into a square grid and floods
 * it from the edge into out_, which LeadsOut and Settle then read. BlobPlaces ties this together,
 * laying out a level's starting balls and settling them against its pieces.
 */
#include "games/twistpath/layout/open_space.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "games/twistpath/rules/ball_rules.h"

namespace twistpath {
namespace {

constexpr float kCell = 0.2f;
constexpr glm::ivec2 kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

OpenSpace::OpenSpace(const WallPieces& pieces, float radius) {
    float rim = 0;
    // Half of length plus depth bounds how far a piece reaches from its position at any rotation.
    // Without pieces rim stays 0 and the whole grid is open.
    for (const WallPiece& piece : pieces)
        rim = std::max(rim, glm::length(piece.position) + (std::fabs(piece.length) + piece.depth) / 2);
    half_ = rim + radius + 1;
    side_ = static_cast<int>(std::ceil(2 * half_ / kCell));
    std::vector<char> blocked(static_cast<size_t>(side_) * side_, 0);
    for (const WallPiece& piece : pieces) {
        const float a = glm::radians(piece.rotation);
        const glm::vec2 along{std::cos(a), std::sin(a)}, across{-along.y, along.x};
        // Widening the wall by the radius lets the ball be treated as a point: with radius 0.5 a
        // gap of 0.9 closes, and one of 1.4 keeps a strip of 0.4.
        const float hl = std::fabs(piece.length) / 2 + radius, hd = piece.depth / 2 + radius;
        // hl + hd covers the rotated box on both axes, and IndexOf keeps the range inside the
        // grid; the dot products then pick the cells whose centres lie in the box.
        for (int y = IndexOf(piece.position.y - hl - hd); y <= IndexOf(piece.position.y + hl + hd); ++y)
            for (int x = IndexOf(piece.position.x - hl - hd); x <= IndexOf(piece.position.x + hl + hd); ++x) {
                const glm::vec2 d = glm::vec2(CentreOf(x), CentreOf(y)) - piece.position;
                if (std::fabs(glm::dot(d, along)) <= hl && std::fabs(glm::dot(d, across)) <= hd)
                    blocked[static_cast<size_t>(y) * side_ + x] = 1;
            }
    }
    // Flooded from the grid's edge, which lies beyond every wall.
    out_.assign(blocked.size(), 0);
    std::deque<int> open;
    for (int i = 0; i < side_; ++i)
        for (const int c : {i, (side_ - 1) * side_ + i, i * side_, i * side_ + side_ - 1})
            if (!blocked[c] && !out_[c]) {
                // Marked when queued, so the corner cells, which the list above names twice, enter
                // the queue once.
                out_[c] = 1;
                open.push_back(c);
            }
    while (!open.empty()) {
        const int c = open.front();
        open.pop_front();
        // Steps follow the axes only, so the flood cannot slip diagonally between two blocked
        // cells that touch at a corner.
        for (const glm::ivec2 step : kSteps) {
            const int x = c % side_ + step.x, y = c / side_ + step.y;
            if (x < 0 || y < 0 || x >= side_ || y >= side_) continue;
            const int n = y * side_ + x;
            if (blocked[n] || out_[n]) continue;
            out_[n] = 1;
            open.push_back(n);
        }
    }
}

int OpenSpace::IndexOf(float v) const {
    // A point beyond the grid falls into the nearest edge cell, which keeps the index from CellOf
    // in range.
    return std::clamp(static_cast<int>(std::floor((v + half_) / kCell)), 0, side_ - 1);
}
float OpenSpace::CentreOf(int i) const { return (static_cast<float>(i) + 0.5f) * kCell - half_; }
size_t OpenSpace::CellOf(glm::vec2 point) const {
    return static_cast<size_t>(IndexOf(point.y)) * side_ + IndexOf(point.x);
}

bool OpenSpace::LeadsOut(glm::vec2 point) const { return out_[CellOf(point)] != 0; }

// Points that already lead out keep their exact place and claim the space around them first, even
// where they lie close together. The stuck ones then move in index order, each claiming its space
// before the next is placed. The order and number of points stay the same.
std::vector<glm::vec2> OpenSpace::Settle(const std::vector<glm::vec2>& points, float clearance) const {
    std::vector<glm::vec2> settled = points;
    std::vector<char> taken(out_.size(), 0);
    const int reach = static_cast<int>(std::ceil(clearance / kCell));
    auto take = [&](glm::vec2 p) {
        const int cx = IndexOf(p.x), cy = IndexOf(p.y);
        for (int y = std::max(0, cy - reach); y <= std::min(side_ - 1, cy + reach); ++y)
            for (int x = std::max(0, cx - reach); x <= std::min(side_ - 1, cx + reach); ++x)
                if (glm::length(glm::vec2(CentreOf(x), CentreOf(y)) - p) < clearance)
                    taken[static_cast<size_t>(y) * side_ + x] = 1;
    };
    std::vector<size_t> stuck;
    for (size_t i = 0; i < settled.size(); ++i)
        if (LeadsOut(settled[i]))
            take(settled[i]);
        else
            stuck.push_back(i);
    for (const size_t i : stuck) {
        // Nearest first, through walls and all: the free cell closest to where the ball was meant to be.
        std::vector<char> seen(out_.size(), 0);
        std::deque<int> open{static_cast<int>(CellOf(settled[i]))};
        seen[open.front()] = 1;
        while (!open.empty()) {
            const int c = open.front();
            open.pop_front();
            // Closeness counts in grid steps, not straight distance. If no cell qualifies, the
            // point stays where it was.
            if (out_[c] && !taken[c]) {
                settled[i] = {CentreOf(c % side_), CentreOf(c / side_)};
                break;
            }
            for (const glm::ivec2 step : kSteps) {
                const int x = c % side_ + step.x, y = c / side_ + step.y;
                if (x < 0 || y < 0 || x >= side_ || y >= side_) continue;
                const int n = y * side_ + x;
                if (seen[n]) continue;
                seen[n] = 1;
                open.push_back(n);
            }
        }
        take(settled[i]);
    }
    return settled;
}

std::vector<glm::vec2> BlobPlaces(const LevelLayout& layout, float ballRadius) {
    const int side = BallRules::BlobSide(layout.ballsCnt);
    std::vector<glm::vec2> places;
    places.reserve(static_cast<size_t>(std::max(0, layout.ballsCnt)));
    for (int a = 0; a < layout.ballsCnt; ++a)
        places.push_back(glm::vec2(layout.ballsCentre) + BallRules::BlobOffset(a, side, layout.ballsScale));
    // Two radii is the distance between the centres of two touching balls.
    return OpenSpace(layout.pieces, ballRadius).Settle(places, 2 * ballRadius);
}

}  // namespace twistpath
