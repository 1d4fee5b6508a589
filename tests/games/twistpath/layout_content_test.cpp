// Every sub-level of the first three hundred levels builds, keeps to its path test, fits the pool and
// lets a ball roll from where its blob starts out of the maze.

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "games/twistpath/layout/level_layout.h"
#include "games/twistpath/layout/open_space.h"
#include "games/twistpath/rules/ball_rules.h"
#include "games/twistpath/scene/pool_sizes.h"
#include "games/twistpath/scene/templates.h"

namespace twistpath {
namespace {

// Whether a ball of `radius` can roll out past `rim`: a flood over a grid of cells whose centres are
// free of every wall grown by the radius. A cell is wider than nothing, so an opening passes only with
// room to spare of about a cell. Cells once seen to lead out are remembered for later starts.
class Floor {
public:
    // The grid is a square reaching one unit past the rim on each side, so that there are cells
    // beyond the rim for the flood to arrive at. With a rim of 21, half_ is 22 and side_ is 44 /
    // 0.2 = 220 cells.
    Floor(const WallPieces& pieces, float radius, float rim)
        : rim_(rim), half_(rim + 1), side_(static_cast<int>(2 * half_ / kCell)),
          blocked_(static_cast<size_t>(side_) * side_, 0), out_(blocked_.size(), 0) {
        for (const WallPiece& piece : pieces) {
            const float a = glm::radians(piece.rotation);
            const glm::vec2 along{std::cos(a), std::sin(a)}, across{-along.y, along.x};
            // Growing the wall by the ball's radius lets the ball be treated as a point from here
            // on. The grown corners stay square instead of round, so the test errs towards blocked
            // there.
            const float hl = std::fabs(piece.length) / 2 + radius, hd = piece.depth / 2 + radius;
            // hl + hd bounds the reach of the turned rectangle at any angle, and Index clamps to
            // the grid, so the scan stays in range. The dot products below then pick the cells
            // whose centres are really covered.
            for (int y = Index(piece.position.y - hl - hd); y <= Index(piece.position.y + hl + hd); ++y)
                for (int x = Index(piece.position.x - hl - hd); x <= Index(piece.position.x + hl + hd); ++x) {
                    const glm::vec2 d = glm::vec2(Centre(x), Centre(y)) - piece.position;
                    if (std::fabs(glm::dot(d, along)) <= hl && std::fabs(glm::dot(d, across)) <= hd)
                        blocked_[static_cast<size_t>(y) * side_ + x] = 1;
                }
        }
    }

    // Floods breadth-first from the ball's cell until it takes up a cell past the rim or one that
    // an earlier call found to lead out. A start inside a grown wall counts as shut in. Failures
    // are not remembered, so a second start in the same closed pocket floods it again.
    bool RollsOut(glm::vec2 from) {
        const int start = Index(from.y) * side_ + Index(from.x);
        if (blocked_[start]) return false;
        if (out_[start]) return true;
        std::vector<int> seen{start};
        std::vector<char> mark(blocked_.size(), 0);
        std::deque<int> open{start};
        mark[start] = 1;
        while (!open.empty()) {
            const int c = open.front();
            open.pop_front();
            const int cx = c % side_, cy = c / side_;
            if (out_[c] || glm::length(glm::vec2(Centre(cx), Centre(cy))) > rim_) {
                // Steps work both ways, so whatever was seen can get back to the start and from
                // there out, including the cells still waiting in the queue.
                for (const int s : seen) out_[s] = 1;
                return true;
            }
            // Side steps only: a diagonal one could slip between two blocked cells that touch at a
            // corner.
            for (const glm::ivec2 step : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = cx + step.x, ny = cy + step.y;
                if (nx < 0 || ny < 0 || nx >= side_ || ny >= side_) continue;
                const int n = ny * side_ + nx;
                if (blocked_[n] || mark[n]) continue;
                mark[n] = 1;
                seen.push_back(n);
                open.push_back(n);
            }
        }
        return false;
    }

private:
    static constexpr float kCell = 0.2f;
    int Index(float v) const { return std::clamp(static_cast<int>(std::floor((v + half_) / kCell)), 0, side_ - 1); }
    float Centre(int i) const { return (static_cast<float>(i) + 0.5f) * kCell - half_; }

    // The order of these members matters, since they are initialised in it: half_ is built from
    // rim_, side_ from half_, and the arrays from side_.
    float rim_, half_;
    int side_;
    std::vector<char> blocked_, out_;
};

bool BallRollsOut(const WallPieces& pieces, glm::vec2 from, float radius, float rim) {
    return Floor(pieces, radius, rim).RollsOut(from);
}

TEST(LayoutContentTest, ABallRollsOutOfEveryMazeFromWhereItsBlobStarts) {
    // A ring of twelve chords with one left out: a small ball gets out, one wider than the gap does not.
    WallPieces ring;
    std::vector<int> gap{0};
    // A twelfth of a ring of radius 5 is about 2.6 long, so a ball 0.6 across fits through the gap
    // and one 3 across does not.
    GenerateCircle(ring, 5, 12, gap, 0.4f);
    EXPECT_TRUE(BallRollsOut(ring, {0, 0}, 0.3f, 21));
    EXPECT_FALSE(BallRollsOut(ring, {0, 0}, 1.5f, 21));

    const HandLevels hand = HandLevels::Load();
    SeededDraws draws;
    for (int level = 1; level <= 300; ++level)
        for (int sub = 0; sub < 3; ++sub) {
            const LevelLayout layout = GenerateLevel(level, sub, hand, draws);
            const float radius = templates::BallTuning::kRadius *
                                 BallRules::BallScale(BallRules::BlobSide(layout.ballsCnt));
            // Half the length plus half the depth is never less than the distance from a piece's
            // middle to its corner, so no wall reaches past rim. A ball centred beyond rim +
            // radius therefore touches none.
            float rim = 0;
            for (const WallPiece& piece : layout.pieces)
                rim = std::max(rim, glm::length(piece.position) + (std::fabs(piece.length) + piece.depth) / 2);
            // One floor serves the centre and the whole blob, so the cells remembered from the
            // first flood answer most later starts at once.
            Floor floor(layout.pieces, radius, rim + radius);
            EXPECT_TRUE(floor.RollsOut(glm::vec2(layout.ballsCentre))) << "level " << level << "." << sub;
            // Every ball of the blob, not only its centre: the square spans pockets the walls close.
            const std::vector<glm::vec2> places = BlobPlaces(layout, radius);
            ASSERT_EQ(static_cast<int>(places.size()), layout.ballsCnt);
            int shutIn = 0;
            for (const glm::vec2 place : places) shutIn += floor.RollsOut(place) ? 0 : 1;
            EXPECT_EQ(shutIn, 0) << "level " << level << "." << sub << ": balls that can never leave";
        }
}

TEST(LayoutContentTest, HandPlacedFileParsesCleanly) {
    // The capture has to exist before the load, or warnings about bad lines would be missed.
    engine::LogCapture log;
    const HandLevels hand = HandLevels::Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
    for (int level : {1, 2, 3, 4, 5, 6, 7, 10})
        for (int sub = 0; sub < 3; ++sub) EXPECT_TRUE(hand.Has(level, sub)) << level << "." << sub;
}

TEST(LayoutContentTest, LevelsOneToThreeHundred) {
    engine::LogCapture log;
    const HandLevels hand = HandLevels::Load();
    SeededDraws draws;
    for (int level = 1; level <= 300; ++level) {
        for (int sub = 0; sub < 3; ++sub) {
            const LevelLayout layout = GenerateLevel(level, sub, hand, draws);
            const std::string at = "level " + std::to_string(level) + "." + std::to_string(sub);
            ASSERT_FALSE(layout.pieces.empty()) << at;
            EXPECT_LE(static_cast<int>(layout.pieces.size()), PoolSizes::kWallPieces) << at;
            // A sub-level may take at most half the ball pool. Level 105 already has 500 balls, so
            // the pool must hold at least 1000.
            EXPECT_LE(layout.ballsCnt, PoolSizes::kBalls / 2) << at;
            if (layout.kind == LayoutKind::Hand) continue;
            const PathSearch& search = layout.search;
            EXPECT_FALSE(search.gaveUp) << at;
            ASSERT_FALSE(search.path.empty()) << at;
            // The path is stored from the outside inwards: the last vertex stands for the outside
            // and vertex 0 for the centre. The centre's index below is thus its number of steps
            // from the outside.
            EXPECT_EQ(search.path.front(), search.vertexCount - 1)
                << at << ": the path leaves to the outside";
            const std::set<int> distinct(search.path.begin(), search.path.end());
            EXPECT_EQ(distinct.size(), search.path.size()) << at << ": no cell twice";
            const auto centre = std::find(search.path.begin(), search.path.end(), 0);
            ASSERT_NE(centre, search.path.end()) << at;
            EXPECT_GE(centre - search.path.begin(), search.centreMinPosition) << at;
            // The bound differs by kind: a polar path may equal the required length, a triangle or
            // hex path must exceed it, and a square one is not held to a length here.
            if (layout.kind == LayoutKind::Polar) {
                EXPECT_GE(static_cast<int>(search.path.size()), search.required) << at;
                EXPECT_GE(search.required, 1) << at;
            } else if (layout.kind != LayoutKind::Square) {
                EXPECT_GT(static_cast<int>(search.path.size()), search.required) << at;
            }
        }
    }
    EXPECT_FALSE(log.Contains("BAD!"));
}

}  // namespace
}  // namespace twistpath
