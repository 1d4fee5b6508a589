#pragma once
// A player's view of a maze, apart from the game's code: where a ball that slides until it meets a
// wall can go, whether it can paint every floor cell, and a way to do it.

#include <optional>
#include <vector>

#include "helper_library/input/e_direction.h"

namespace tintroll {
class TileArray;
class TileDataGrid;
}  // namespace tintroll

namespace tintroll::test {

struct Cell {
    int x = 0;
    int y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Maze {
    int width = 0;
    int height = 0;
    std::vector<char> floor;     // [x * height + y]
    std::vector<char> painted;   // the same shape; empty: nothing painted yet
    std::vector<char> gem;

    bool Floor(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && floor[x * height + y]; }
    int FloorCount() const;
};

Maze MazeOf(const TileDataGrid& tiles);
// With what is painted already.
Maze MazeOf(const TileArray& tiles);

// The game's start rule: the floor cell without a gem with the smallest x, then y; any floor cell
// when every one carries a gem.
std::optional<Cell> StartOf(const Maze& maze);

struct Painting {
    // Every floor cell gets painted by some slide from the start.
    bool whole = false;
    // Every stop the ball can reach can reach back the start: no slide leads where it cannot leave.
    bool noTraps = false;
    int stops = 0;
    // Whatever the ball has done, it can still paint every floor cell: each closed set of stops (one
    // the ball cannot leave) reaches all of them by itself.
    bool neverStuck = false;
};
Painting Examine(const Maze& maze, Cell start);

// Slides that paint what is left, nearest unpainted first; none when something cannot be painted.
std::optional<std::vector<helper::EDirection>> PaintingSlides(const Maze& maze, Cell start);

}  // namespace tintroll::test
