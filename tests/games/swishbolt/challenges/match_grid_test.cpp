/*
 * Checks the match grid with small boards written as text, so that each expected group, fall or
 * removal can be read against a picture of the board. TextGrid turns the rows into cells, Describe
 * turns found groups back into text, and ToText shows the board afterwards. Rows are written top
 * first while y grows upwards, so the last row of a picture is y = 0. Groups are compared with
 * their cell order, so a change to the order of a search fails these tests even when the same
 * cells are found. The last test runs the sample TestGrid, with templates, colours and world
 * positions, over a few steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/templates.h"
#include "engine/runtime/runtime.h"
#include "games/swishbolt/match_grid/grid.h"
#include "games/swishbolt/match_grid/test_cell.h"
#include "games/swishbolt/match_grid/test_grid.h"

namespace swishbolt {
namespace {

// A grid whose cells are bare objects, filled from rows of text: top row first, a digit per cell,
// '.' for an empty slot.
class TextGrid : public Grid {
public:
    // Cells are made as children of the grid's own object and carry nothing but the GridCell, so
    // no sprite or template is needed.
    GridCell* CreateCell() override {
        return engine::Object::Create("Cell", &object())->AddComponent<GridCell>();
    }
    glm::vec3 GetWorldPosition(Position pos) const override {
        return {static_cast<float>(pos.x), static_cast<float>(pos.y), 0};
    }

    // Starts with InitGrid, so one grid can be filled again and again within a test. The width
    // comes from the first row, so rows must not be empty and all have to be equally long.
    void Fill(const std::vector<std::string>& rows) {
        InitGrid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (int row = 0; row < SizeY(); ++row) {
            for (int x = 0; x < SizeX(); ++x) {
                char c = rows[row][x];
                if (c == '.') continue;
                // Flips the row into a height: with two rows, row 0 lands on y = 1 and row 1 on y
                // = 0.
                AddCell({x, SizeY() - 1 - row})->value = c - '0';
            }
        }
    }
};

// Each group as "value:x,y x,y ..." in the order the search found its cells.
std::vector<std::string> Describe(const Grid::Matches& matches) {
    std::vector<std::string> out;
    for (const auto& match : matches) {
        // Takes the value from the first cell, which relies on a group having at least one cell
        // and a single value throughout.
        std::string text = std::to_string(match.front()->value) + ":";
        for (size_t i = 0; i < match.size(); ++i)
            text += (i ? " " : "") + std::to_string(match[i]->position.x) + "," +
                    std::to_string(match[i]->position.y);
        out.push_back(text);
    }
    return out;
}

class MatchGridTest : public ::testing::Test {
protected:
    MatchGridTest() { grid_ = engine::Object::Create("Grid")->AddComponent<TextGrid>(); }

    engine::LogCapture log_;
    engine::Runtime rt_;
    TextGrid* grid_;
};

TEST(PositionTest, ArithmeticEqualityHashAndText) {
    Position p{2, -3};
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(p + (Position{1, 1}), (Position{3, -2}));
    EXPECT_EQ(p * 3, (Position{6, -9}));
    EXPECT_NE(p, (Position{-3, 2}));
    EXPECT_EQ(std::hash<Position>()(p), std::hash<Position>()(Position{2, -3}));
    // (-3, 2) is p with its coordinates swapped, so a hash that merely adds or xors the two would
    // collide here.
    EXPECT_NE(std::hash<Position>()(p), std::hash<Position>()(Position{-3, 2}));
    EXPECT_EQ(p.ToString(), "[Position] (2, -3)");
}

TEST_F(MatchGridTest, RunOfThreeIsOneGroupKeptOrDroppedByMinimumSize) {
    // "0002" is the bottom row and is searched first, from left to right. The single 1 at (0,1)
    // and the pair at (2,1) stay separate because the 2 between them breaks the run; a minimum of
    // 3 leaves just the zeros.
    grid_->Fill({"1211", "0002"});
    auto all = Describe(grid_->GetHorizontalMatches(false));
    EXPECT_EQ(all, (std::vector<std::string>{"0:0,0 1,0 2,0", "1:0,1", "2:1,1", "1:2,1 3,1", "2:3,0"}));
    EXPECT_EQ(Describe(grid_->GetMatches(Grid::MatchType::Horizontal, 3, false)),
              (std::vector<std::string>{"0:0,0 1,0 2,0"}));
    EXPECT_TRUE(grid_->GetMatches(Grid::MatchType::Horizontal, 4, false).empty());
}

TEST_F(MatchGridTest, EachTypeFindsItsOwnGroups) {
    // Column x=0 holds three 1s, the rising diagonal from (1,0) three 2s, and three 0s touch in
    // the lower right corner; the 0 at (2,2) touches none of them.
    grid_->Fill({"1302", "1320", "1200"});
    struct Case {
        Grid::MatchType type;
        std::vector<std::string> expected;
    };
    // The minimum of 3 drops the two 3s standing in column 1 from the vertical and cluster
    // results. The 0 at (2,2) meets the 0 at (3,1) just at a corner, which does not join a
    // cluster.
    const Case cases[] = {
        {Grid::MatchType::Vertical, {"1:0,0 0,1 0,2"}},
        {Grid::MatchType::Horizontal, {}},
        {Grid::MatchType::Diagonal, {"2:1,0 2,1 3,2"}},
        {Grid::MatchType::Cluster, {"1:0,0 0,1 0,2", "0:2,0 3,0 3,1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(Describe(grid_->GetMatches(c.type, 3, false)), c.expected);
    }
}

TEST_F(MatchGridTest, DiagonalGroupsRisingFirstThenFalling) {
    // An X of 1s gives one diagonal each way. The centre cells also lie on crossing diagonals, but
    // those are single cells there and fall below the minimum of 4.
    grid_->Fill({"1..1", ".11.", ".11.", "1..1"});
    EXPECT_EQ(Describe(grid_->GetMatches(Grid::MatchType::Diagonal, 4, false)),
              (std::vector<std::string>{"1:0,0 1,1 2,2 3,3", "1:0,3 1,2 2,1 3,0"}));
}

TEST_F(MatchGridTest, LoneCellIsAClusterOfOne) {
    grid_->Fill({"000", "010", "000"});
    auto clusters = Describe(grid_->GetClusters(false));
    // The ring is listed as a breadth-first spread from (0,0), to the right before upwards: (1,0)
    // and (0,1) first, then their neighbours, until both arms meet at (2,2).
    EXPECT_EQ(clusters, (std::vector<std::string>{"0:0,0 1,0 0,1 2,0 0,2 2,1 1,2 2,2", "1:1,1"}));
}

TEST_F(MatchGridTest, OnlyMovedStartsGroupsAtMovedPositions) {
    grid_->Fill({"222", "111"});
    // With no moved positions recorded there is nowhere to start, so even a minimum of 1 finds
    // nothing.
    EXPECT_TRUE(grid_->GetMatches(Grid::MatchType::Horizontal, 1, true).empty());
    grid_->MovedPositions().push_back({1, 1});
    // The search starts at the moved cell (1,1), goes right to (2,1) and then left to (0,1), which
    // is why the group is not in left-to-right order. The row of 1s is full too but holds no moved
    // position.
    EXPECT_EQ(Describe(grid_->GetMatches(Grid::MatchType::Horizontal, 3, true)),
              (std::vector<std::string>{"2:1,1 2,1 0,1"}));
}

TEST_F(MatchGridTest, RemoveMatchesEmptiesSlotsAndDestroysOrDeactivates) {
    grid_->Fill({"111", "020"});
    GridCell* lone = grid_->GetCell({1, 0});
    GridCell* top = grid_->GetCell({0, 1});
    // The result counts groups, not cells: one run of three gives 1. Passing false empties the
    // slots but keeps the cell objects, switched off.
    EXPECT_EQ(grid_->RemoveHorizontal(false), 1);
    EXPECT_EQ(grid_->ToText(), "X X X \n0 2 0 \n");
    EXPECT_FALSE(top->object().ActiveSelf());
    EXPECT_TRUE(lone->object().ActiveSelf());

    engine::Ref<GridCell> kept = lone;
    EXPECT_EQ(grid_->RemoveMatches({{lone}}, true), 1);
    // The destroyed object goes away during this step, after which the Ref reads as empty; a raw
    // pointer to it would dangle.
    rt_.Step(0.02f);
    EXPECT_FALSE(kept);
    EXPECT_EQ(grid_->ToText(), "X X X \n0 X 0 \n");
}

TEST_F(MatchGridTest, FallsGatherCellsOnTheirSideKeepingOrder) {
    struct Case {
        Grid::FallType type;
        std::string expected;
    };
    const Case cases[] = {
        {Grid::FallType::TopToBottom, "X X X \n1 X 5 \n3 4 2 \n"},
        {Grid::FallType::BottomToTop, "1 4 5 \n3 X 2 \nX X X \n"},
        {Grid::FallType::RightToLeft, "1 X X \n3 5 X \n4 2 X \n"},
        {Grid::FallType::LeftToRight, "X X 1 \nX 3 5 \nX 4 2 \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Filled anew for each direction. Column 0 holds 3 below 1 and column 2 holds 2 below 5,
        // so a fall that reversed the order within a line would show in the text.
        grid_->Fill({"1..", "3.5", ".42"});
        grid_->Fall(c.type);
        EXPECT_EQ(grid_->ToText(), c.expected);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (GridCell* cell = grid_->GetCell({x, y})) {
                    // A cell keeps its own copy of its position, which has to follow it to the new
                    // slot; a stale one would mislead the searches that report it.
                    EXPECT_EQ(cell->position, (Position{x, y}));
                }
    }
}

TEST_F(MatchGridTest, FallVerticalMovesCellsAtOneAndThreeToZeroAndOne) {
    grid_->InitGrid(1, 5);
    GridCell* low = grid_->AddCell({0, 1});
    GridCell* high = grid_->AddCell({0, 3});
    // Both the empty slot below the first cell and the one between the two are closed in a single
    // call: 1 goes to 0, and 3 goes to 1.
    grid_->FallVertical(true);
    EXPECT_EQ(grid_->GetCell({0, 0}), low);
    EXPECT_EQ(grid_->GetCell({0, 1}), high);
    EXPECT_EQ(high->position, (Position{0, 1}));
    EXPECT_EQ(grid_->GetCell({0, 3}), nullptr);
}

TEST_F(MatchGridTest, SetCellOutsideStoresNothingAndLogs) {
    grid_->InitGrid(10, 10);
    GridCell* cell = engine::Object::Create("Loose")->AddComponent<GridCell>();
    // x = 10 is one past the last column of a ten-wide grid, the nearest wrong index. Neither this
    // nor the negative one below may touch a slot.
    grid_->SetCell(cell, {10, 0});
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                              "Trying to set cell at invalid position: [Position] (10, 0)"));
    EXPECT_EQ(grid_->AddCell({-1, 3}), nullptr);
    EXPECT_EQ(grid_->GetCell({10, 0}), nullptr);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) EXPECT_EQ(grid_->GetCell({x, y}), nullptr);
}

TEST_F(MatchGridTest, MoveToOutsideKeepsTheCell) {
    grid_->Fill({"7"});
    GridCell* cell = grid_->GetCell({0, 0});
    // The target lies above a one-by-one board. The cell has to stay in its slot, as clearing the
    // source before checking the target would lose it.
    grid_->MoveCell({0, 0}, {0, 1});
    EXPECT_EQ(grid_->GetCell({0, 0}), cell);
    // Here it is the source that lies outside, and the occupied target must not be overwritten
    // with nothing.
    grid_->MoveCell({5, 5}, {0, 0});
    EXPECT_EQ(grid_->GetCell({0, 0}), cell);
}

TEST_F(MatchGridTest, IndexersReadAndWriteSlots) {
    grid_->InitGrid(3, 3);
    GridCell* cell = engine::Object::Create("C")->AddComponent<GridCell>();
    (*grid_)(2, 1) = cell;
    // Assigning through the indexer also updates the cell's position, just as placing it with
    // SetCell would.
    EXPECT_EQ(cell->position, (Position{2, 1}));
    EXPECT_EQ(static_cast<GridCell*>((*grid_)[(Position{2, 1})]), cell);
    // Reading through a const grid picks the read-only indexers, which give null for an empty
    // slot.
    const Grid& view = *grid_;
    EXPECT_EQ(view(2, 1), cell);
    EXPECT_EQ(view[(Position{0, 0})], nullptr);
}

TEST_F(MatchGridTest, NextCellByDirection) {
    grid_->Fill({"123", "456", "789"});
    struct Case {
        Grid::DirectionsType dir;
        int expected;  // -1: none
    };
    // With "123" on top, up from the 5 in the centre is 2 and down is 8. None gives back the cell
    // itself.
    const Case fromCentre[] = {{Grid::DirectionsType::None, 5},
                               {Grid::DirectionsType::Top, 2},
                               {Grid::DirectionsType::Right, 6},
                               {Grid::DirectionsType::Bottom, 8},
                               {Grid::DirectionsType::Left, 4}};
    for (const Case& c : fromCentre) {
        GridCell* next = grid_->GetNextCell({1, 1}, c.dir);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->value, c.expected);
    }
    EXPECT_EQ(grid_->GetNextCell({0, 2}, Grid::DirectionsType::Top), nullptr);
    EXPECT_EQ(grid_->GetNextCell({0, 0}, Grid::DirectionsType::Left), nullptr);
    // An emptied neighbour gives null just like one beyond the edge, so callers cannot tell the
    // two apart from the result.
    grid_->RemoveCell({1, 2});
    EXPECT_EQ(grid_->GetNextCell({1, 1}, Grid::DirectionsType::Top), nullptr);
}

TEST_F(MatchGridTest, SetValueRaisesTheEventAndLogWritesTopRowFirst) {
    grid_->Fill({"1.", "23"});
    std::vector<int> seen;
    GridCell* cell = grid_->GetCell({1, 0});
    cell->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    // The listener gets the new value. The cell at (1,0) held 3, since "23" is the bottom row.
    cell->SetValue(9);
    EXPECT_EQ(seen, (std::vector<int>{9}));
    grid_->Log();
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "1 X \n2 9 \n"));
}

TEST(TestGridTest, FillsTenByTenRandomlyPaintsByValueAndMovesCellsWithTheFall) {
    engine::Runtime rt;
    // Fixes the random fill, so a failure can be repeated.
    engine::Random::Seed(5);
    const engine::Template& cell = engine::Templates::Register("test/GridCell", [] {
        engine::Object* o = engine::Object::Create("Cell");
        o->AddComponent<engine::SpriteRenderer>();
        o->AddComponent<GridCell>();
        o->AddComponent<TestCell>();
        return o;
    });
    auto* grid = engine::Object::Create("TestGrid")->AddComponent<TestGrid>();
    // Set before the first step because the grid creates its cells from this template once frames
    // run; the board is checked right after that step.
    grid->cellTemplate = &cell;
    rt.Step(0.02f);
    // Indexed by cell value: 0 is black, 1 white, 2 red. The range checks in the loop keep the
    // lookup inside the array.
    const engine::Color paint[] = {engine::Color::Black(), engine::Color::White(), engine::Color(1, 0, 0)};
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            GridCell* c = grid->GetCell({x, y});
            ASSERT_NE(c, nullptr);
            ASSERT_GE(c->value, 0);
            ASSERT_LT(c->value, 3);
            // Slots are shifted by 5 each way, so (0,0) stands at (-5,-5) and (9,9) at (4,4).
            EXPECT_EQ(c->transform().Position(), glm::vec3(x - 5, y - 5, 0));
            EXPECT_EQ(c->object().GetComponent<engine::SpriteRenderer>()->GetColor(), paint[c->value]);
        }
    }
    grid->TestClusters();
    // Checked before the fall, since cells that drop can meet equal neighbours and form new
    // clusters.
    EXPECT_TRUE(grid->GetMatches(Grid::MatchType::Cluster, 3, false).empty());
    grid->FallBottom();
    for (int x = 0; x < 10; ++x) {
        // Going up a column, the first empty slot marks the top of the pile; a cell found after it
        // would be hanging in the air.
        bool gap = false;
        for (int y = 0; y < 10; ++y) {
            GridCell* c = grid->GetCell({x, y});
            if (!c) {
                gap = true;
                continue;
            }
            EXPECT_FALSE(gap) << "cells gathered at the bottom of column " << x;
            // The fall has to move the object in the world too, not just its entry in the grid.
            EXPECT_EQ(c->transform().Position(), glm::vec3(x - 5, y - 5, 0));
            EXPECT_TRUE(c->object().ActiveSelf());
        }
    }
    engine::Templates::Clear();
}

}  // namespace
}  // namespace swishbolt
