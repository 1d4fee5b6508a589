// The row spawner on a seeded generator: the opening of a game, the phases, the shape of block lines
// and barrages, the caps by the snake's balls, the walls; and the same rows for the same seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "coilrun_fixture.h"
#include "engine/core/random.h"
#include "games/coilrun/field/ball_item.h"
#include "games/coilrun/field/bar.h"
#include "games/coilrun/field/block.h"
#include "games/coilrun/field/spawner.h"
#include "games/coilrun/framework/game/game.h"
#include "games/coilrun/snake/ball_snake.h"

namespace coilrun::test {
namespace {

// What one line holds.
struct Line {
    // Keyed by column, so the map's size is the number of distinct columns that hold a block.
    std::map<int, int> blocks;  // column -> value
    std::set<int> pickUps;      // columns
    std::map<int, float> walls;  // the column a wall stands right of -> its height
};

class Rows : public CoilrunTest {
protected:
    // Spawns `count` lines at once (the window reaches that far) and reads them back by line.
    std::vector<Line> Spawn(int count) {
        Spawner& spawner = *Spawner::Instance();
        spawner.windowTopOffset = spawner.beginLineBottom + spawner.cellSize.y * static_cast<float>(count) - 0.01f;
        Step();
        std::vector<Line> lines(static_cast<size_t>(count));
        const float base = spawner.beginLineBottom + spawner.transform().Position().y;
        auto lineOf = [&](float centreY) { return static_cast<int>(std::floor((centreY - base) / spawner.cellSize.y)); };
        // Columns are 2 units apart around x = 0: -4 gives 0, 0 gives 2 and 4 gives 4. Rounding
        // absorbs float error in the position.
        auto columnOf = [](float x) { return static_cast<int>(std::lround(x / 2 + 2)); };
        for (Block* b : Find("Field/BlockFactoryRoot")->GetComponentsInChildren<Block>(false))
            lines.at(static_cast<size_t>(lineOf(b->transform().Position().y))).blocks[columnOf(b->transform().Position().x)] = b->Value();
        for (BallItem* p : Find("Field/BallItemFactoryRoot")->GetComponentsInChildren<BallItem>(false)) {
            lines.at(static_cast<size_t>(lineOf(p->transform().Position().y))).pickUps.insert(columnOf(p->transform().Position().x));
            EXPECT_GE(p->Value(), 1);
            EXPECT_LE(p->Value(), 5);
        }
        for (Bar* w : Find("Field/BarFactoryRoot")->GetComponentsInChildren<Bar>(false)) {
            const glm::vec3 at = w->transform().Position();
            // Half the height down from the centre is the foot, which lies on the border of two
            // lines; one more unit down lands clearly inside the lower one.
            const int line = lineOf(at.y - w->Height() / 2 - 1);  // its foot stands on its block line's top
            // The field's left edge is at -5. A wall between columns 0 and 1 has its left side at
            // -3, so its centre gives just over 1 here and column 0 after the subtraction.
            const int column = static_cast<int>(std::floor((at.x + 5) / 2)) - 1;
            EXPECT_NEAR(at.x, -5 + 2.0f * static_cast<float>(column + 1) + w->Width() / 2, 1e-4f) << "on a column boundary";
            lines.at(static_cast<size_t>(line)).walls[column] = w->Height();
        }
        return lines;
    }
    // Five distinct columns, 0 to 4, are the full width of the field.
    static bool Barrage(const Line& line) { return line.blocks.size() == 5; }
};

TEST_F(Rows, TheFirstLineSitsWithItsBottomAtTheTopOfTheView) {
    const Spawner& spawner = *Spawner::Instance();
    EXPECT_FLOAT_EQ(spawner.LineBottom() - spawner.cellSize.y * static_cast<float>(spawner.CurrentLine()),
                    spawner.transform().Position().y + spawner.windowTopOffset);
    EXPECT_EQ(spawner.CurrentLine(), 1) << "the line at the top of the view, and no more";
}

TEST_F(Rows, AGameOpensWithThreePickUpsABarrageCappedToHalfTheBallsAndAnEmptyGap) {
    const std::vector<Line> lines = Spawn(10);
    int pickUps = 0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(lines[i].blocks.empty() && lines[i].walls.empty()) << "line " << i;
        pickUps += static_cast<int>(lines[i].pickUps.size());
    }
    EXPECT_EQ(pickUps, 3);
    // Stops the test here if the line is not full, since the loop over its values would prove
    // nothing on an empty one.
    ASSERT_TRUE(Barrage(lines[5]));
    for (auto [column, value] : lines[5].blocks) EXPECT_LE(value, 2) << "5 balls: capped to 2";
    EXPECT_TRUE(lines[5].walls.empty()) << "no wall before the ordinary pattern";
    for (int i = 6; i < 10; ++i)
        EXPECT_TRUE(lines[i].blocks.empty() && lines[i].pickUps.empty() && lines[i].walls.empty()) << "line " << i;
}

TEST_F(Rows, OrdinaryLinesKeepTheirBlocksApartAndBarragesComeEveryTwoToFourOfThem) {
    const std::vector<Line> lines = Spawn(240);
    int ordinarySince = -1;
    int barrages = 0;
    int nextBlockLine = -1;
    // Goes from the top down, so that nextBlockLine is the nearest block line above line i; -1
    // means none has been met yet.
    for (int i = 239; i >= 10; --i) {
        const Line& line = lines[static_cast<size_t>(i)];
        for (auto [column, height] : line.walls) {
            EXPECT_LT(column, 4) << "never right of the last column";
            EXPECT_FALSE(line.blocks.empty() && !Barrage(line) && nextBlockLine < 0) << "line " << i;
            if (nextBlockLine > 0) EXPECT_FLOAT_EQ(height, 2.0f * static_cast<float>(nextBlockLine - i - 1)) << "line " << i;
        }
        // Updated after the walls are checked; done earlier, line i would be measured against
        // itself and give -2.
        if (!line.blocks.empty()) nextBlockLine = i;
    }
    for (int i = 10; i < 240; ++i) {
        const Line& line = lines[static_cast<size_t>(i)];
        // Empty lines are spacing: they are skipped before the counter, so they do not count
        // towards the two to four ordinary lines.
        if (line.blocks.empty()) {
            EXPECT_TRUE(line.walls.empty()) << "no wall on an empty line " << i;
            continue;
        }
        for (auto [column, value] : line.blocks) {
            EXPECT_GE(value, 1);
            EXPECT_LE(value, 20);
        }
        if (Barrage(line)) {
            int cheapest = 1000;
            for (auto [column, value] : line.blocks) cheapest = std::min(cheapest, value);
            EXPECT_LE(cheapest, 2) << "a barrage always leaves a way through for half the balls, line " << i;
            // The first barrage in the range is not checked, because the count before it did not
            // start at a barrage.
            if (barrages++ > 0) {
                EXPECT_GE(ordinarySince, 2) << "line " << i;
                EXPECT_LE(ordinarySince, 4) << "line " << i;
            }
            ordinarySince = 0;
            continue;
        }
        ++ordinarySince;
        EXPECT_LE(line.blocks.size(), 3u);
        // Looking to the right alone is enough, as each neighbouring pair is met from its left
        // block. With five columns this allows three blocks at most, on 0, 2 and 4.
        for (auto [column, value] : line.blocks) EXPECT_EQ(line.blocks.count(column + 1), 0u) << "side by side on line " << i;
    }
    // Keeps the checks inside the barrage branch from passing because it was hardly entered.
    EXPECT_GT(barrages, 10);
}

TEST_F(Rows, WithOneBallLeftACappedCellHoldsNoBlock) {
    GameFramework::Game::Instance()->restartMode = GameFramework::EGameRestartMode::ManagedRestart;
    // Set before Restart, which builds the snake anew from it; the assertion below confirms that
    // the new count has been taken up.
    Snake().startBallCount = 1;
    GameFramework::Game::Instance()->Restart();
    ASSERT_EQ(Snake().BallCount(), 1);
    const std::vector<Line> lines = Spawn(10);
    EXPECT_TRUE(lines[5].blocks.empty()) << "the opening barrage is capped everywhere: 0.5 x 1 is 0";
}

TEST_F(Rows, TheSameSeedGivesTheSameRows) {
    GameFramework::Game& game = *GameFramework::Game::Instance();
    game.restartMode = GameFramework::EGameRestartMode::ManagedRestart;
    auto rows = [&] {
        // Seeded before the restart, so that numbers drawn during the restart itself repeat as
        // well.
        engine::Random::Seed(77);
        game.Restart();
        std::string text;
        for (const Line& line : Spawn(60)) {
            // The maps and sets iterate in column order, so the text does not depend on the order
            // in which the objects were found.
            for (auto [c, v] : line.blocks) text += std::to_string(c) + ":" + std::to_string(v) + " ";
            for (int c : line.pickUps) text += "p" + std::to_string(c) + " ";
            for (auto [c, h] : line.walls) text += "w" + std::to_string(c) + " ";
            // Ends each line, so the same items spread differently over the lines give a different
            // text.
            text += "|";
        }
        return text;
    };
    const std::string first = rows();
    EXPECT_EQ(rows(), first);
}

}  // namespace
}  // namespace coilrun::test
