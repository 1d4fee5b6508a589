#include "games/twistpath/layout/maze_graph.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/games/twistpath/scripted_draws.h"

namespace twistpath {
namespace {

int PositionOf(const std::vector<int>& path, int v) {
    const auto it = std::find(path.begin(), path.end(), v);
    return it == path.end() ? -1 : static_cast<int>(it - path.begin());
}

TEST(MazeGraphTest, SearchDrawsFromTheUnusedNeighboursInIncreasingOrder) {
    // The centre joined to every cell, all dead ends but the last, which leads to the outside.
    struct Case {
        int vertices;
        std::vector<int> script;
        std::vector<int> path;
        std::vector<std::pair<int, int>> ranges;
    };
    const Case cases[] = {
        // 0 - 1, 0 - 2 - 3: 1 of {1, 2}, nothing there, the one left of {2}, the only way on from 2.
        {4, {0, 0}, {3, 2, 0}, {{0, 2}, {0, 1}, {0, 1}}},
        // 0 - 1, 0 - 2, 0 - 3 - 4: 1 of {1, 2, 3}, then 3 of {2, 3}, still in increasing order.
        {5, {0, 1, 0}, {4, 3, 0}, {{0, 3}, {0, 2}, {0, 1}}},
    };
    for (const Case& c : cases) {
        const int outside = c.vertices - 1;
        CellGraph graph(c.vertices);
        for (int v = 1; v < outside; ++v) graph.Join(0, v);
        graph.Join(outside - 1, outside);
        ScriptedDraws draws(c.script);
        MazeGraph maze(draws);
        std::vector<bool> used(c.vertices, false);
        std::vector<int> path;
        maze.dfs(0, graph, used, path);
        EXPECT_EQ(path, c.path) << c.vertices << " vertices";
        EXPECT_EQ(draws.ranges, c.ranges) << c.vertices << " vertices";
    }
}

TEST(MazeGraphTest, PolarWithoutDeadEndLeavesTheCentreStraightUp) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        SeededDraws draws;
        draws.Seed(seed);
        MazeGraph maze(draws);
        maze.GenerateBasic(3, 6, false, 14, false);
        const auto& path = maze.LastSearch().path;
        ASSERT_GE(path.size(), 2u);
        EXPECT_EQ(path.back(), 0);
        EXPECT_EQ(path[path.size() - 2], 1);
        EXPECT_EQ(path.front(), 19);
        EXPECT_GE(static_cast<int>(path.size()), maze.LastSearch().required);
    }
}

TEST(MazeGraphTest, PolarDeadEndOnNineSectorsOpensTheCentreOnCellsOneAndNine) {
    ScriptedDraws draws({3, 9});
    MazeGraph maze(draws);
    maze.GenerateBasic(3, 6, false, 20, true);  // becomes 4 layers of 9 sectors
    EXPECT_EQ(draws.ranges[0], (std::pair<int, int>{2, 4}));
    EXPECT_EQ(draws.ranges[1], (std::pair<int, int>{8, 10}));
    EXPECT_EQ(draws.ranges[2], (std::pair<int, int>{10, 38}));  // start outside the inner ring
    auto graph = maze.LastGraph();
    EXPECT_EQ(graph.VertexCount(), 38);
    EXPECT_EQ(graph.Neighbours(0), (std::vector<int>{1, 9}));
    const auto& search = maze.LastSearch();
    EXPECT_GE(PositionOf(search.path, 0), search.centreMinPosition);
}

TEST(MazeGraphTest, WithoutCleaningEverySideThePathDoesNotCrossIsWalled) {
    struct Case {
        const char* grid;
        int sides;  // every wall of the grid, centre-area inner sides excluded
    };
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        SeededDraws draws;
        draws.Seed(seed);
        MazeGraph maze(draws);
        const auto polar = maze.GenerateBasic(3, 6, false, 14, false);
        const int crossed = static_cast<int>(maze.LastSearch().path.size()) - 1;
        EXPECT_EQ(static_cast<int>(polar.size()), 6 + 6 + 12 + 18 - crossed) << "polar seed " << seed;
        const auto square = maze.GenerateSquare(9, 3, false, 20, false);
        const int squareCrossed = static_cast<int>(maze.LastSearch().path.size()) - 1;
        EXPECT_EQ(static_cast<int>(square.size()), 180 - 12 - squareCrossed) << "square seed " << seed;
    }
}

TEST(MazeGraphTest, CleaningKeepsOnlyWallsBesideThePath) {
    SeededDraws draws;
    draws.Seed(7);
    MazeGraph maze(draws);
    const auto walls = maze.GenerateBasic(4, 8, true, 25, false);
    const auto& path = maze.LastSearch().path;
    const std::set<int> onPath(path.begin(), path.end());
    // Inner radial walls of layer i at sector k sit at 45k + 22.5 and join cells (i,k) and (i,k+1).
    for (const BuildCommand& c : walls) {
        if (c.type != BuildCommand::kRadial) continue;
        const int layer = static_cast<int>(std::lround((c.radius1 - 5) / 3));
        const int sector = static_cast<int>(std::lround((c.angle - 22.5f) / 45));
        const int a = layer * 8 + sector + 1;
        const int b = layer * 8 + (sector + 1) % 8 + 1;
        EXPECT_TRUE(onPath.count(a) || onPath.count(b)) << "radial between " << a << " and " << b;
    }
}

TEST(MazeGraphTest, GridCellCountsAndCentreOpenings) {
    struct Case {
        const char* name;
        int kind;  // 0 square, 1 triangle, 2 hex
        int size, centre;
        int vertices;
        std::vector<int> centreNeighbours;
    };
    const Case cases[] = {
        {"square 9", 0, 9, 3, 74, {22, 24}},        // (2,3) and (2,5)
        {"square 10", 0, 10, 4, 86, {24, 25, 27}},  // (2,3), (2,4), (2,6)
        {"square 11", 0, 11, 3, 114, {38, 40}},     // (3,4) and (3,6)
        {"triangle 10", 1, 10, 0, 93, {42, 43}},    // the apex's row neighbours
        {"hex 9", 2, 9, 0, 56, {16, 41}},           // (2,4) above, (6,4) below
        {"hex 8 is built as 9", 2, 8, 0, 56, {16, 41}},
    };
    for (const Case& c : cases) {
        SeededDraws draws;
        draws.Seed(3);
        MazeGraph maze(draws);
        if (c.kind == 0) maze.GenerateSquare(c.size, c.centre, false, 20, false);
        if (c.kind == 1) maze.GenerateTriangle(c.size, false, 30, false);
        if (c.kind == 2) maze.GenerateHexa(c.size, false, 20, true);
        auto graph = maze.LastGraph();
        EXPECT_EQ(graph.VertexCount(), c.vertices) << c.name;
        EXPECT_EQ(graph.Neighbours(0), c.centreNeighbours) << c.name;
    }
}

TEST(MazeGraphTest, SquarePathsNeverUseACorner) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SeededDraws draws;
        draws.Seed(seed);
        MazeGraph maze(draws);
        maze.GenerateSquare(9, 3, true, 20, seed % 2 == 0);
        const auto& search = maze.LastSearch();
        for (int corner : {1, 9, 64, 72}) EXPECT_EQ(PositionOf(search.path, corner), -1) << "seed " << seed;
        EXPECT_GE(PositionOf(search.path, 0), 20);
    }
}

TEST(MazeGraphTest, TriangleAndHexPathsMeetTheirTest) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        SeededDraws draws;
        draws.Seed(seed);
        MazeGraph maze(draws);
        maze.GenerateTriangle(10, false, 30, seed % 2 == 0);
        EXPECT_GE(PositionOf(maze.LastSearch().path, 0), 18);
        EXPECT_GT(maze.LastSearch().path.size(), 30u);
        maze.GenerateHexa(9, true, 20, true);
        EXPECT_GE(PositionOf(maze.LastSearch().path, 0), 12);
        EXPECT_GT(maze.LastSearch().path.size(), 20u);
        EXPECT_FALSE(maze.LastSearch().gaveUp);
    }
}

bool Consecutive(const std::vector<int>& path, int a, int b) {
    for (size_t k = 0; k + 1 < path.size(); ++k)
        if ((path[k] == a && path[k + 1] == b) || (path[k] == b && path[k + 1] == a)) return true;
    return false;
}

// The top row of a size-9 hex grid, uncleaned: hexagons 1 to 5 left to right, each with its sides 0
// and 1 against the outside, then side 5 (against its left neighbour, or the outside and then side 0
// again for the first), the last with sides 2 and 1 against the outside. A side is left open only where
// the path runs through it.
TEST(MazeGraphTest, HexTopRowEmitsItsSidesInOrder) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        SeededDraws draws;
        draws.Seed(seed);
        MazeGraph maze(draws);
        const std::vector<BuildCommand> commands = maze.GenerateHexa(9, false, 20, true);
        const std::vector<int>& path = maze.LastSearch().path;
        const int outside = maze.LastGraph().VertexCount() - 1;
        std::vector<BuildCommand> expected;
        auto side = [&](int j, int dir, int other) {
            if (!Consecutive(path, j + 1, other)) MazeGraph::AddHexaSegment(expected, 9, 0, j, dir);
        };
        for (int j = 0; j < 5; ++j) {
            side(j, 0, outside);
            side(j, 1, outside);
            if (j > 0) {
                side(j, 5, j);
            } else {
                side(j, 5, outside);
                side(j, 0, outside);
            }
            if (j == 4) {
                side(j, 2, outside);
                side(j, 1, outside);
            }
        }
        ASSERT_GE(commands.size(), expected.size());
        for (size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(commands[k].point1, expected[k].point1) << "seed " << seed << " command " << k;
            EXPECT_EQ(commands[k].point2, expected[k].point2) << "seed " << seed << " command " << k;
        }
    }
}

// The top row of a size-9 square grid, uncleaned: squares 1 to 9 left to right, each with its top
// side against the outside, then its left side (against its left neighbour, or the outside), the last
// with its right side against the outside.
TEST(MazeGraphTest, SquareTopRowEmitsItsSidesInOrder) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        SeededDraws draws;
        draws.Seed(seed);
        MazeGraph maze(draws);
        const std::vector<BuildCommand> commands = maze.GenerateSquare(9, 3, false, 20, true);
        const std::vector<int>& path = maze.LastSearch().path;
        const int outside = maze.LastGraph().VertexCount() - 1;
        std::vector<BuildCommand> expected;
        auto side = [&](int j, int dir, int other) {
            if (!Consecutive(path, j + 1, other)) MazeGraph::AddBlockCommand(expected, 9, 0, j, dir);
        };
        for (int j = 0; j < 9; ++j) {
            side(j, 1, outside);
            side(j, 0, j == 0 ? outside : j);
            if (j == 8) side(j, 2, outside);
        }
        ASSERT_GE(commands.size(), expected.size());
        for (size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(commands[k].point1, expected[k].point1) << "seed " << seed << " command " << k;
            EXPECT_EQ(commands[k].point2, expected[k].point2) << "seed " << seed << " command " << k;
        }
    }
}

TEST(MazeGraphTest, SideGeometry) {
    std::vector<BuildCommand> commands;
    MazeGraph::AddBlockCommand(commands, 9, 0, 0, 1);           // top of the top-left square
    MazeGraph::AddBlockCommand(commands, 9, 0, 0, 4);           // no such side
    MazeGraph::AddTriangleBlockCommand(commands, 10, 0, 0, 2);  // base of the top triangle
    MazeGraph::AddTriangleBlockCommand(commands, 10, 0, 0, 3);
    MazeGraph::AddHexaSegment(commands, 9, 4, 4, 0);  // centre hexagon, T-TL, stored on its side
    MazeGraph::AddHexaSegment(commands, 9, 4, 4, 6);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].type, BuildCommand::kSegment);
    EXPECT_NEAR(commands[0].point1.x, -15, 1e-4);
    EXPECT_NEAR(commands[0].point1.y, 15, 1e-4);
    EXPECT_NEAR(commands[0].point2.x, -15 + 30.0f / 9, 1e-4);
    const float h = std::sqrt(3.0f) * 2;
    EXPECT_NEAR(commands[1].point1.x, -2, 1e-4);
    EXPECT_NEAR(commands[1].point1.y, 6.5f * h, 1e-4);
    EXPECT_NEAR(commands[1].point2.x, 2, 1e-4);
    const float r = 21.0f / 9;
    const float w = std::sqrt(3.0f) * r / 2;
    EXPECT_NEAR(commands[2].point1.x, w, 1e-4);  // T (0, w) exchanged
    EXPECT_NEAR(commands[2].point1.y, 0, 1e-4);
    EXPECT_NEAR(commands[2].point2.x, r / 2, 1e-4);  // TL (-w, q) exchanged
    EXPECT_NEAR(commands[2].point2.y, -w, 1e-4);
}

TEST(MazeGraphTest, ImpossibleRequirementsGiveUpInsteadOfHanging) {
    engine::LogCapture log;
    SeededDraws draws;
    draws.Seed(1);
    MazeGraph maze(draws, 30);
    maze.GenerateSquare(9, 3, false, 500, false);
    EXPECT_TRUE(maze.LastSearch().gaveUp);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "BAD!"));
    EXPECT_LT(maze.LastSearch().required, 500);
    EXPECT_GE(PositionOf(maze.LastSearch().path, 0), maze.LastSearch().required);
}

TEST(MazeGraphTest, NoRequirementAtAllIsReported) {
    engine::LogCapture log;
    SeededDraws draws;
    MazeGraph maze(draws);
    maze.GenerateBasic(3, 6, false, 0, false);
    EXPECT_TRUE(log.Contains("BAD!"));
    log.Clear();
    const auto walls = maze.GenerateSquare(9, 3, false, 0, false);
    EXPECT_TRUE(log.Contains("BAD!"));
    EXPECT_EQ(walls.size(), 168u);  // no search: every side is walled
}

}  // namespace
}  // namespace twistpath
