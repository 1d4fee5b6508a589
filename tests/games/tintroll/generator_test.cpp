// The corridor generator: one seed one maze, the rules every corridor keeps, the gems, the builder's
// seeds, and mazes a ball can always paint whole.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "paint_solver.h"
#include "tintroll_fixture.h"

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "games/tintroll/generator/grid_generator.h"
#include "games/tintroll/grid/tile_data.h"
#include "games/tintroll/levels/grid_builder.h"

namespace tintroll::test {
namespace {

// The caller owns the generator, so its edges, nodes and tries can be read after the maze is made.
// The 50 passed here is the corridor limit that the ring test checks; change both together.
TileDataGrid Generated(int seed, GridGenerator& generator, int width = 20, int height = 15) {
    TileDataGrid records(width, height);
    generator.Generate(seed, 2, 0, 12, 50, records);
    return records;
}

TileDataGrid Generated(int seed) {
    GridGenerator generator;
    return Generated(seed, generator);
}

TEST(CorridorGenerator, EveryMazeOfAThousandSeedsPaintsWholeAndNeverLeavesTheBallStuck) {
    // Failing seeds are gathered and compared once at the end, so one run names all of them
    // instead of stopping at the first.
    std::string holes, stuck;
    for (int seed = 0; seed < 1000; ++seed) {
        const Maze maze = MazeOf(Generated(seed));
        const std::optional<Cell> start = StartOf(maze);
        // Must stop the test here, since the start is dereferenced just below and an empty
        // optional has no cell to give.
        ASSERT_TRUE(start) << "seed " << seed;
        // A slide may lead where the ball cannot come back from, but whatever it has done, it can
        // still reach every floor cell.
        const Painting p = Examine(maze, *start);
        if (!p.whole) holes += " " + std::to_string(seed);
        if (!p.neverStuck) stuck += " " + std::to_string(seed);
    }
    EXPECT_EQ(holes, "") << "seeds with a cell no slide paints";
    EXPECT_EQ(stuck, "") << "seeds where the ball can be shut away from unpainted cells";
}

TEST(CorridorGenerator, TheSameSeedGivesTheSameMazeAndAnotherSeedAnother) {
    // Each call makes a fresh generator, so the equal mazes come from the seed alone and not from
    // state left by an earlier run.
    EXPECT_EQ(Generated(7), Generated(7));
    EXPECT_NE(Generated(7), Generated(8));
}

TEST(CorridorGenerator, KeepsTheOuterRingAndEveryCorridorsEndsAsWalls) {
    for (int seed : {0, 7, 123, 999}) {
        GridGenerator generator;
        const TileDataGrid maze = Generated(seed, generator);
        // Without at least one corridor the edge loop below would check nothing and still pass.
        ASSERT_GT(generator.AllEdges().size(), 0u);
        EXPECT_TRUE(maze(1, 1).IsFree) << seed;
        for (int x = 0; x < maze.Width(); ++x)
            for (int y = 0; y < maze.Height(); ++y) {
                // The expected record takes its flags from the maze itself, so only the stored
                // coordinates are under test here.
                EXPECT_EQ(maze(x, y), (TileData(x, y, maze(x, y).IsFree, maze(x, y).SpawnWithGem))) << "own cell";
                // For the default 20 x 15 field the ring is x = 0 or 19 and y = 0 or 14.
                const bool ring = x == 0 || y == 0 || x == maze.Width() - 1 || y == maze.Height() - 1;
                EXPECT_FALSE(ring && maze(x, y).IsFree) << seed << ": " << x << ", " << y;
            }
        for (const GridGenerator::Edge* e : generator.AllEdges()) {
            EXPECT_TRUE(e->IsHorizontal() ? e->yMin() == e->yMax() : e->xMin() == e->xMax());
            // A corridor may end next to the border, so the cell beyond its end can lie outside
            // the array. Contains has to come first to keep the lookup in range.
            for (const TileData& block : {e->blockNode1(), e->blockNode2()})
                EXPECT_FALSE(maze.Contains(block.xPos, block.yPos) && maze(block.xPos, block.yPos).IsFree)
                    << seed << ": the cell beyond a corridor's end was carved";
        }
        EXPECT_LE(static_cast<int>(generator.AllEdges().size()), 50);
        // A try can fail to give a corridor, so tries may exceed corridors but never fall below
        // them.
        EXPECT_GE(generator.EdgeTries(), static_cast<int>(generator.AllEdges().size()));
    }
}

TEST(CorridorGenerator, PutsAtMostThreeGemsAndOnlyOnCorridorEnds) {
    for (int seed = 0; seed < 50; ++seed) {
        GridGenerator generator;
        const TileDataGrid maze = Generated(seed, generator);
        int gems = 0;
        for (int x = 0; x < maze.Width(); ++x)
            for (int y = 0; y < maze.Height(); ++y) {
                if (!maze(x, y).SpawnWithGem) continue;
                ++gems;
                EXPECT_TRUE(maze(x, y).IsFree);
                // A gem's cell must be the position of one of the generator's nodes, which are
                // still those of this maze because the generator was made for this seed.
                const auto& nodes = generator.AllNodes();
                EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(),
                                        [&](const GridGenerator::Node* n) { return n->X() == x && n->Y() == y; }));
            }
        // There is a lower bound too: none of these fifty seeds may give a maze without a gem.
        EXPECT_GE(gems, 1);
        EXPECT_LE(gems, 3);
    }
}

TEST(CorridorGenerator, AReusedGeneratorPlacesItsGemsOnlyInTheMazeItIsMaking) {
    GridGenerator generator;
    // Fills the generator with the nodes of another maze first. If they outlived the next
    // Generate, a gem could be put on an old node that is wall in the new maze.
    Generated(3, generator);
    for (int seed = 4; seed < 40; ++seed) {
        const TileDataGrid maze = Generated(seed, generator);
        for (int x = 0; x < maze.Width(); ++x)
            for (int y = 0; y < maze.Height(); ++y)
                EXPECT_FALSE(maze(x, y).SpawnWithGem && !maze(x, y).IsFree) << seed;
        // Catches leftover nodes even when no gem happened to land on one: each node still listed
        // must be floor in the current maze.
        for (const GridGenerator::Node* n : generator.AllNodes()) EXPECT_TRUE(maze(n->X(), n->Y()).IsFree);
    }
}

TEST(CorridorGenerator, AFieldWithNoRoomForACorridorStaysWallAndSaysSo) {
    engine::LogCapture log;
    // Three ways to have no room: in 2 x 2 the cell (1, 1) lies on the outer ring, in 3 x 3 it is
    // the only inner cell and has nowhere to lead, and in 0 x 0 it does not exist.
    for (glm::ivec2 size : {glm::ivec2(2, 2), glm::ivec2(3, 3), glm::ivec2(0, 0)}) {
        GridGenerator generator;
        const TileDataGrid maze = Generated(1, generator, size.x, size.y);
        EXPECT_EQ(maze.FloorCount(), 0);
    }
    // One capture spans all three sizes, so this asks for the error at least once and does not say
    // which size logged it.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no cell (1, 1)"));
}

TEST(CorridorGenerator, DirectionsHaveOppositesAndAnAxisButNoneHasNeither) {
    using helper::EDirection;
    EXPECT_EQ(GridGenerator::GetOppositeDirection(EDirection::Up), EDirection::Down);
    EXPECT_EQ(GridGenerator::GetOppositeDirection(EDirection::Left), EDirection::Right);
    EXPECT_TRUE(GridGenerator::IsHorizontal(EDirection::Right));
    EXPECT_FALSE(GridGenerator::IsHorizontal(EDirection::Down));
    // None is refused with an exception by both functions, so a caller must rule it out before
    // asking for an opposite or an axis.
    EXPECT_THROW(GridGenerator::GetOppositeDirection(EDirection::None), std::invalid_argument);
    EXPECT_THROW(GridGenerator::IsHorizontal(EDirection::None), std::invalid_argument);
}

// The builder's seeds, on the scene's own builder.
class BuilderSeeds : public TintrollTest {
protected:
    // The clock is shared by the whole program. Giving it back in the destructor also covers a
    // test that stops early, and keeps later tests off a fixed time.
    ~BuilderSeeds() override { engine::Clock::UseSystem(); }
};

TEST_F(BuilderSeeds, APredefinedSeedIsUsedAndReported) {
    Builder().UsePredefinedSeed = true;
    Builder().PredefinedSeed = 7;
    const TileDataGrid maze = Builder().GenerateTileDataFromAlgorithm();
    EXPECT_EQ(Builder().UsedSeed, 7);
    // Holds only while the scene's builder uses the same size and generator arguments as
    // Generated, so a change to either side has to be made to both.
    EXPECT_EQ(maze, Generated(7));
}

TEST_F(BuilderSeeds, ClockSeedsStayBelowTheMaximumAndATooSmallMaximumIsRaisedWithAnError) {
    using namespace std::chrono;
    // 1000 is used as it stands. 50 is too small and is raised to 100, so its seeds must stay
    // below max(50, 100) = 100 and the error must appear.
    for (int m : {1000, 50}) {
        // Cleared for each maximum, so the error expected of one cannot be mistaken for the
        // other's.
        capture_.Clear();
        Builder().MAX_SEED = m;
        // The times include values at the edges: 4294967295 does not fit a signed 32-bit integer,
        // and -5 lies before the epoch, where a plain C++ remainder would be negative and break
        // the lower bound.
        for (long long ms : {0LL, 999LL, 123456789LL, 4294967295LL, -5LL}) {
            engine::Clock::Set(system_clock::time_point(milliseconds(ms)));
            Builder().GenerateTileDataFromAlgorithm();
            EXPECT_GE(Builder().UsedSeed, 0);
            EXPECT_LT(Builder().UsedSeed, std::max(m, 100));
            // The clock seed is written back to PredefinedSeed, so turning UsePredefinedSeed on
            // afterwards makes the same maze again.
            EXPECT_EQ(Builder().PredefinedSeed, Builder().UsedSeed);
        }
        EXPECT_EQ(capture_.Contains(engine::LogLevel::Error, "Max seed too small!!!"), m <= 100);
    }
}

}  // namespace
}  // namespace tintroll::test
