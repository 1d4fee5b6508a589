// The cube maze: carved from (1, 1) by a walk with backtracking, its outer ring wall, its path one
// connected piece, the same maze for the same seed, and a clear refusal below 3 by 3.

#include <gtest/gtest.h>

#include <queue>
#include <set>
#include <utility>

#include "tintroll_fixture.h"

#include "engine/core/object.h"
#include "games/tintroll/generator/maze_generator.h"

namespace tintroll::test {
namespace {

class MazeGeneratorTest : public TintrollTest {
protected:
    // Size and seed are set between AddComponent and Step, so that they are in place when the
    // frame builds the maze.
    MazeGenerator& Make(int width, int height, unsigned seed) {
        auto* maze = engine::Object::Create("Maze")->AddComponent<MazeGenerator>();
        maze->width = width;
        maze->height = height;
        maze->Seed(seed);
        Step();
        return *maze;
    }
};

// Of the 9 cells only (1, 1) is path, so 8 cubes remain. Its place in pathMazes is (1, 0, 1): the
// maze's y runs along the world's z.
TEST_F(MazeGeneratorTest, ThreeByThreeCarvesTheCentreOnlyAndBuildsEightCubes) {
    MazeGenerator& maze = Make(3, 3, 1);
    EXPECT_EQ(maze.MazeString, "XXX\nX0X\nXXX\n");
    EXPECT_EQ(maze.transform().ChildCount(), 8);
    ASSERT_EQ(maze.pathMazes.size(), 1u);
    EXPECT_EQ(maze.pathMazes[0], glm::vec3(1, 0, 1));
    EXPECT_EQ(MazeGenerator::Instance(), &maze);
}

TEST_F(MazeGeneratorTest, EveryMazeHasAWallRingAndOneConnectedPathFromItsStart) {
    for (const auto& [w, h] : {std::pair{5, 5}, {9, 7}, {15, 21}, {4, 10}})
        for (unsigned seed : {1u, 2u, 3u, 4u}) {
            MazeGenerator& maze = Make(w, h, seed);
            const auto& m = maze.Maze;
            // The ring is asserted before the fill because the fill reads neighbours without
            // bounds checks and relies on the walls to keep it inside.
            for (int x = 0; x < w; ++x)
                for (int y = 0; y < h; ++y)
                    if (x == 0 || y == 0 || x == w - 1 || y == h - 1) ASSERT_EQ(m[x][y], 1) << w << "x" << h << " " << x << "," << y;
            std::set<std::pair<int, int>> seen{{1, 1}};
            std::queue<std::pair<int, int>> todo;
            todo.push({1, 1});
            while (!todo.empty()) {
                const auto [x, y] = todo.front();
                todo.pop();
                for (const auto& [dx, dy] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (m[nx][ny] == 0 && seen.insert({nx, ny}).second) todo.push({nx, ny});
                }
            }
            // The fill counts what can be reached from (1, 1); equality with the full list of path
            // cells means no piece is cut off.
            EXPECT_EQ(seen.size(), maze.pathMazes.size()) << w << "x" << h << " seed " << seed;
            EXPECT_EQ(static_cast<int>(maze.transform().ChildCount() + maze.pathMazes.size()), w * h);
            // Without this the 16 mazes of the two loops would pile up in the scene.
            engine::Destroy(&maze.object());
        }
}

TEST_F(MazeGeneratorTest, TheSameSeedCarvesTheSameMaze) {
    const std::string first = Make(11, 9, 42).MazeString;
    EXPECT_EQ(Make(11, 9, 42).MazeString, first);
    EXPECT_NE(Make(11, 9, 43).MazeString, first);
}

// One short side is enough for the refusal, the height of 5 being fine. Building logs the error
// and leaves no cubes, while a direct SetCurrentTile throws.
TEST_F(MazeGeneratorTest, BelowThreeByThreeNothingIsBuiltAndTheErrorSaysWhy) {
    MazeGenerator& maze = Make(2, 5, 1);
    EXPECT_EQ(maze.transform().ChildCount(), 0);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, MazeGenerator::kTooSmall));
    EXPECT_THROW(maze.SetCurrentTile({0, 1}), std::invalid_argument);
}

}  // namespace
}  // namespace tintroll::test
