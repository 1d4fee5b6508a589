#pragma once
// A rectangular grid of valued cells with the searches of a match-three game: runs along rows,
// columns and diagonals, connected clusters, removal of what was found and the fall of the rest
// toward one side. Slots are indexed [x, y]; a destroyed cell reads as an empty slot.

#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/swishbolt/match_grid/grid_cell.h"
#include "games/swishbolt/match_grid/position.h"

namespace swishbolt {

class Grid : public engine::Component {
public:
    enum class MatchType { Horizontal = 0, Vertical = 1, Diagonal = 2, Cluster = 3 };
    enum class FallType { TopToBottom = 0, BottomToTop = 1, LeftToRight = 2, RightToLeft = 3 };
    enum class DirectionsType { None = 0, Top = 1, Right = 2, Bottom = 3, Left = 4 };

    using Match = std::vector<GridCell*>;
    using Matches = std::vector<Match>;

    // Reads like GetCell, assigns like SetCell.
    class Slot {
    public:
        Slot(Grid& grid, Position pos) : grid_(grid), pos_(pos) {}
        operator GridCell*() const { return grid_.GetCell(pos_); }
        GridCell* operator->() const { return grid_.GetCell(pos_); }
        Slot& operator=(GridCell* cell) {
            grid_.SetCell(cell, pos_);
            return *this;
        }

    private:
        Grid& grid_;
        Position pos_;
    };

    Grid() { InitGrid(10, 10); }

    Slot operator[](Position pos) { return {*this, pos}; }
    GridCell* operator[](Position pos) const { return GetCell(pos); }
    Slot operator()(int x, int y) { return {*this, {x, y}}; }
    GridCell* operator()(int x, int y) const { return GetCell({x, y}); }

    // Sets the size and empties every slot (the cells themselves are left alone).
    void InitGrid(int maxX, int maxY);
    int SizeX() const { return sizeX_; }
    int SizeY() const { return sizeY_; }
    // Positions the grid's user marks as moved; searches asked for onlyMoved start only there.
    std::vector<Position>& MovedPositions() { return movedPositions_; }

    bool IsPositionValid(Position pos) const;
    GridCell* GetCell(Position pos) const;
    // Outside the grid nothing is stored and the position is logged.
    void SetCell(GridCell* cell, Position pos);
    // A new cell from CreateCell stored at pos; none outside the grid.
    GridCell* AddCell(Position pos);
    GridCell* RemoveCell(Position pos);
    void MoveCell(Position oldPosition, Position newPosition);
    GridCell* GetNextCell(Position position, DirectionsType dir) const;

    // Groups of the type with at least minSize cells.
    Matches GetMatches(MatchType type, int minSize, bool onlyMoved) const;
    Matches GetHorizontalMatches(bool onlyMoved) const;
    Matches GetVerticalMatches(bool onlyMoved) const;
    Matches GetDiagonalMatches(bool onlyMoved) const;
    Matches GetClusters(bool onlyMoved) const;
    // Groups of equal values reached from each other through the direction vectors; every cell is in
    // exactly one group (single cells form groups of one).
    Matches GetMatches(std::span<const Position> directions, bool onlyMoved) const;

    // Takes every cell of every group out of the grid and destroys (or deactivates) its object;
    // returns the number of groups.
    int RemoveMatches(const Matches& matches, bool destroy);
    int RemoveHorizontal(bool destroy);
    int RemoveVertical(bool destroy);
    int RemoveDiagonal(bool destroy);
    int RemoveClusters(bool destroy);

    void Fall(FallType type);
    // toBottom gathers the cells at y = 0, otherwise at the top; order within a column is kept.
    void FallVertical(bool toBottom);
    // toLeft gathers the cells at x = 0, otherwise at the right; order within a row is kept.
    void FallHorizontal(bool toLeft);

    // Top row first, "value " per cell and "X " per empty slot, a line break after each row.
    std::string ToText() const;
    void Log() const;

    virtual GridCell* CreateCell() = 0;
    virtual glm::vec3 GetWorldPosition(Position pos) const = 0;

private:
    int Index(Position pos) const { return pos.x * sizeY_ + pos.y; }
    bool IsMoved(Position pos) const;

    std::vector<engine::Ref<GridCell>> grid_;
    std::vector<Position> movedPositions_;
    int sizeX_ = 10;
    int sizeY_ = 10;
};

}  // namespace swishbolt
