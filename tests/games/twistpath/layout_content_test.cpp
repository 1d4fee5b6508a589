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
#include "games/twistpath/rules/ball_rules.h"
#include "games/twistpath/scene/pool_sizes.h"
#include "games/twistpath/scene/templates.h"

namespace twistpath {
namespace {

// Whether a ball of `radius` at `from` can roll out past `rim`: a flood over a grid of cells whose
// centres are free of every wall grown by the radius. A cell is wider than nothing, so an opening
// passes only with room to spare of about a cell.
bool BallRollsOut(const WallPieces& pieces, glm::vec2 from, float radius, float rim) {
    constexpr float kCell = 0.2f;
    const float half = rim + 1;
    const int side = static_cast<int>(2 * half / kCell);
    auto index = [&](float v) { return std::clamp(static_cast<int>(std::floor((v + half) / kCell)), 0, side - 1); };
    auto centre = [&](int i) { return (static_cast<float>(i) + 0.5f) * kCell - half; };
    std::vector<char> blocked(static_cast<size_t>(side) * side, 0);
    for (const WallPiece& piece : pieces) {
        const float a = glm::radians(piece.rotation);
        const glm::vec2 along{std::cos(a), std::sin(a)}, across{-along.y, along.x};
        const float hl = std::fabs(piece.length) / 2 + radius, hd = piece.depth / 2 + radius;
        for (int y = index(piece.position.y - hl - hd); y <= index(piece.position.y + hl + hd); ++y)
            for (int x = index(piece.position.x - hl - hd); x <= index(piece.position.x + hl + hd); ++x) {
                const glm::vec2 d = glm::vec2(centre(x), centre(y)) - piece.position;
                if (std::fabs(glm::dot(d, along)) <= hl && std::fabs(glm::dot(d, across)) <= hd)
                    blocked[static_cast<size_t>(y) * side + x] = 1;
            }
    }
    const int start = index(from.y) * side + index(from.x);
    if (blocked[start]) return false;
    std::vector<char> seen(blocked.size(), 0);
    std::deque<int> open{start};
    seen[start] = 1;
    while (!open.empty()) {
        const int c = open.front();
        open.pop_front();
        const int cx = c % side, cy = c / side;
        if (glm::length(glm::vec2(centre(cx), centre(cy))) > rim) return true;
        for (const glm::ivec2 step : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = cx + step.x, ny = cy + step.y;
            if (nx < 0 || ny < 0 || nx >= side || ny >= side) continue;
            const int n = ny * side + nx;
            if (blocked[n] || seen[n]) continue;
            seen[n] = 1;
            open.push_back(n);
        }
    }
    return false;
}

TEST(LayoutContentTest, ABallRollsOutOfEveryMazeFromWhereItsBlobStarts) {
    // A ring of twelve chords with one left out: a small ball gets out, one wider than the gap does not.
    WallPieces ring;
    std::vector<int> gap{0};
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
            float rim = 0;
            for (const WallPiece& piece : layout.pieces)
                rim = std::max(rim, glm::length(piece.position) + (std::fabs(piece.length) + piece.depth) / 2);
            EXPECT_TRUE(BallRollsOut(layout.pieces, glm::vec2(layout.ballsCentre), radius, rim + radius))
                << "level " << level << "." << sub;
        }
}

TEST(LayoutContentTest, HandPlacedFileParsesCleanly) {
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
            EXPECT_LE(layout.ballsCnt, PoolSizes::kBalls / 2) << at;
            if (layout.kind == LayoutKind::Hand) continue;
            const PathSearch& search = layout.search;
            EXPECT_FALSE(search.gaveUp) << at;
            ASSERT_FALSE(search.path.empty()) << at;
            EXPECT_EQ(search.path.front(), search.vertexCount - 1)
                << at << ": the path leaves to the outside";
            const std::set<int> distinct(search.path.begin(), search.path.end());
            EXPECT_EQ(distinct.size(), search.path.size()) << at << ": no cell twice";
            const auto centre = std::find(search.path.begin(), search.path.end(), 0);
            ASSERT_NE(centre, search.path.end()) << at;
            EXPECT_GE(centre - search.path.begin(), search.centreMinPosition) << at;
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
