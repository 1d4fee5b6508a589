/*
 * Keeps the cells in one flat array and finds, removes and drops them. The searches share one
 * flood fill that differs by its direction vectors, and their groups go to RemoveMatches, which
 * empties the slots; Fall then closes the gaps when the caller asks for it. Each cell also stores
 * its own position, and the fill and the removal rely on it, so cells should be placed through
 * SetCell, which updates slot and position together.
 */
#include "games/swishbolt/match_grid/grid.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace swishbolt {
namespace {

// Each line type holds a step and its opposite, so a search begun in the middle of a run still
// reaches both ends.
constexpr std::array<Position, 2> kHorizontal{{{1, 0}, {-1, 0}}};
constexpr std::array<Position, 2> kVertical{{{0, 1}, {0, -1}}};
constexpr std::array<Position, 2> kRisingDiagonal{{{1, 1}, {-1, -1}}};
constexpr std::array<Position, 2> kFallingDiagonal{{{-1, 1}, {1, -1}}};
// Side neighbours alone; cells that touch at a corner don't join a cluster.
constexpr std::array<Position, 4> kCluster{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

Grid::Matches WithoutSmall(Grid::Matches matches, int minSize) {
    std::erase_if(matches, [minSize](const Grid::Match& m) { return static_cast<int>(m.size()) < minSize; });
    return matches;
}

}  // namespace

// The constructor calls this for the default 10 by 10. One negative size makes both zero, which
// leaves a grid without valid positions.
void Grid::InitGrid(int maxX, int maxY) {
    if (maxX < 0 || maxY < 0) {
        engine::Log::Warning("Grid size cannot be negative: " + std::to_string(maxX) + " x " +
                             std::to_string(maxY) + "; using 0 x 0");
        maxX = maxY = 0;
    }
    sizeX_ = maxX;
    sizeY_ = maxY;
    // Index multiplies by sizeY_, so old contents could not keep their places under a new height.
    // The list of moved positions is not cleared here.
    grid_.assign(static_cast<size_t>(maxX) * static_cast<size_t>(maxY), {});
}

bool Grid::IsPositionValid(Position pos) const {
    return pos.x >= 0 && pos.x < sizeX_ && pos.y >= 0 && pos.y < sizeY_;
}

GridCell* Grid::GetCell(Position pos) const {
    return IsPositionValid(pos) ? grid_[Index(pos)].get() : nullptr;
}

void Grid::SetCell(GridCell* cell, Position pos) {
    if (!IsPositionValid(pos)) {
        engine::Log::Warning("Trying to set cell at invalid position: " + pos.ToString());
        return;
    }
    // A null cell empties the slot. A cell that was there is simply replaced: its object lives on
    // and its stored position stays as it was.
    grid_[Index(pos)] = cell;
    if (cell) cell->position = pos;
}

GridCell* Grid::AddCell(Position pos) {
    if (!IsPositionValid(pos)) return nullptr;
    GridCell* cell = CreateCell();
    if (!cell) return nullptr;
    SetCell(cell, pos);
    return cell;
}

// Empties the slot and hands the cell back; its object and its stored position are left unchanged.
// Null means the slot was empty or outside the grid.
GridCell* Grid::RemoveCell(Position pos) {
    if (!IsPositionValid(pos)) return nullptr;
    GridCell* cell = grid_[Index(pos)].get();
    grid_[Index(pos)].reset();
    return cell;
}

void Grid::MoveCell(Position oldPosition, Position newPosition) {
    // Checked before the cell is lifted, so a bad target leaves it in its old slot.
    if (!IsPositionValid(newPosition)) {
        engine::Log::Warning("Trying to set cell at invalid position: " + newPosition.ToString());
        return;
    }
    // An empty source changes nothing, not even the target slot; an occupied target is
    // overwritten.
    if (GridCell* cell = RemoveCell(oldPosition)) SetCell(cell, newPosition);
}

// None gives the cell at the position itself, and a step over the edge gives null through GetCell.
GridCell* Grid::GetNextCell(Position position, DirectionsType dir) const {
    switch (dir) {
        case DirectionsType::None:
            return GetCell(position);
        case DirectionsType::Top:
            return GetCell(position + Position{0, 1});
        case DirectionsType::Right:
            return GetCell(position + Position{1, 0});
        case DirectionsType::Bottom:
            return GetCell(position + Position{0, -1});
        case DirectionsType::Left:
            return GetCell(position + Position{-1, 0});
    }
    return nullptr;
}

Grid::Matches Grid::GetMatches(MatchType type, int minSize, bool onlyMoved) const {
    switch (type) {
        case MatchType::Horizontal:
            return WithoutSmall(GetHorizontalMatches(onlyMoved), minSize);
        case MatchType::Vertical:
            return WithoutSmall(GetVerticalMatches(onlyMoved), minSize);
        case MatchType::Diagonal:
            return WithoutSmall(GetDiagonalMatches(onlyMoved), minSize);
        case MatchType::Cluster:
            return WithoutSmall(GetClusters(onlyMoved), minSize);
    }
    engine::Log::Warning("Unknown match type " + std::to_string(static_cast<int>(type)));
    return {};
}

Grid::Matches Grid::GetHorizontalMatches(bool onlyMoved) const {
    return GetMatches(kHorizontal, onlyMoved);
}
Grid::Matches Grid::GetVerticalMatches(bool onlyMoved) const {
    return GetMatches(kVertical, onlyMoved);
}
Grid::Matches Grid::GetClusters(bool onlyMoved) const {
    return GetMatches(kCluster, onlyMoved);
}

Grid::Matches Grid::GetDiagonalMatches(bool onlyMoved) const {
    Matches matches = GetMatches(kRisingDiagonal, onlyMoved);
    Matches falling = GetMatches(kFallingDiagonal, onlyMoved);
    // A cell where both diagonals cross is listed in a group of each kind, so the joined result
    // can hold it twice.
    matches.insert(matches.end(), falling.begin(), falling.end());
    return matches;
}

// Searches the list from the front, once for each start cell that GetMatches considers.
bool Grid::IsMoved(Position pos) const {
    return std::find(movedPositions_.begin(), movedPositions_.end(), pos) != movedPositions_.end();
}

// Breadth-first fill from each cell not yet grouped, in column order. In a row of 5 5 5 2 searched
// horizontally, the fill from the first 5 collects all three, the next two starts are skipped as
// done, and the 2 forms a group of one.
Grid::Matches Grid::GetMatches(std::span<const Position> directions, bool onlyMoved) const {
    // `done` lasts for the whole search and keeps a cell out of a second group, while `visited`
    // belongs to one fill. Empty slots are marked in both from the outset.
    std::vector<char> done(grid_.size());
    for (size_t i = 0; i < grid_.size(); ++i) done[i] = grid_[i] ? 0 : 1;

    Matches matches;
    for (int x = 0; x < sizeX_; ++x) {
        for (int y = 0; y < sizeY_; ++y) {
            Position start{x, y};
            if (done[Index(start)]) continue;
            // The moved list limits where a fill starts, not where it spreads: a group begun at a
            // moved cell takes in unmoved neighbours too.
            if (onlyMoved && !IsMoved(start)) continue;

            std::vector<char> visited(grid_.size());
            for (size_t i = 0; i < grid_.size(); ++i) visited[i] = grid_[i] ? 0 : 1;
            GridCell* first = GetCell(start);
            visited[Index(start)] = 1;
            std::deque<GridCell*> queue{first};
            Match group;
            while (!queue.empty()) {
                GridCell* cell = queue.front();
                queue.pop_front();
                group.push_back(cell);
                for (const Position& dir : directions) {
                    // Steps from the position stored in the cell, which must match its slot or the
                    // fill would wander from the wrong place.
                    Position next = cell->position + dir;
                    if (!IsPositionValid(next) || visited[Index(next)]) continue;
                    GridCell* neighbour = GetCell(next);
                    // The neighbour can't be null, as empty slots were marked visited. Comparing
                    // with the first cell keeps one value through the group.
                    if (neighbour->value != first->value) continue;
                    // Marked when queued rather than when taken out, so a cell reached from two
                    // sides enters the queue once.
                    visited[Index(next)] = 1;
                    queue.push_back(neighbour);
                }
            }
            for (GridCell* cell : group) done[Index(cell->position)] = 1;
            matches.push_back(std::move(group));
        }
    }
    return matches;
}

int Grid::RemoveMatches(const Matches& matches, bool destroy) {
    for (const Match& match : matches) {
        for (GridCell* cell : match) {
            // Skips null entries and cells that are no longer alive.
            if (!cell || !cell->IsAlive()) continue;
            // Empties the slot only if it still holds this very cell, so a list gathered before
            // other changes can't throw out a different cell that has taken the place.
            if (GetCell(cell->position) == cell) RemoveCell(cell->position);
            if (destroy)
                engine::Destroy(&cell->object());
            else
                cell->object().SetActive(false);
        }
    }
    // Counts groups as passed in, including those whose cells were all skipped; two crossing
    // diagonals count as 2.
    return static_cast<int>(matches.size());
}

int Grid::RemoveHorizontal(bool destroy) {
    // This shortcut and the three below it look for groups of at least 3 cells and ignore the
    // moved list.
    return RemoveMatches(GetMatches(MatchType::Horizontal, 3, false), destroy);
}
int Grid::RemoveVertical(bool destroy) {
    return RemoveMatches(GetMatches(MatchType::Vertical, 3, false), destroy);
}
int Grid::RemoveDiagonal(bool destroy) {
    return RemoveMatches(GetMatches(MatchType::Diagonal, 3, false), destroy);
}
int Grid::RemoveClusters(bool destroy) {
    return RemoveMatches(GetMatches(MatchType::Cluster, 3, false), destroy);
}

void Grid::Fall(FallType type) {
    switch (type) {
        case FallType::TopToBottom:
            FallVertical(true);
            return;
        case FallType::BottomToTop:
            FallVertical(false);
            return;
        case FallType::LeftToRight:
            // The flag names the side where cells gather, so falling from left to right means not
            // toLeft.
            FallHorizontal(false);
            return;
        case FallType::RightToLeft:
            FallHorizontal(true);
            return;
    }
    engine::Log::Warning("Unknown fall type " + std::to_string(static_cast<int>(type)));
}

// Walks each column from the side where cells gather and fills each gap with the nearest cell
// beyond it, which keeps their order. Read from y = 0 up, X 1 X 2 becomes 1 X X 2 and then 1 2 X
// X.
void Grid::FallVertical(bool toBottom) {
    const int step = toBottom ? 1 : -1;
    const int first = toBottom ? 0 : sizeY_ - 1;
    for (int x = 0; x < sizeX_; ++x) {
        for (int y = first; y >= 0 && y < sizeY_; y += step) {
            if (GetCell({x, y})) continue;
            for (int from = y + step; from >= 0 && from < sizeY_; from += step) {
                if (GetCell({x, from})) {
                    MoveCell({x, from}, {x, y});
                    // One cell fills the gap; the slot it left is met later in the same walk and
                    // filled in turn.
                    break;
                }
            }
        }
    }
}

// The same walk along each row. With toLeft false it starts at the right end: 1 X 2 X becomes 1 X
// X 2 and then X X 1 2.
void Grid::FallHorizontal(bool toLeft) {
    const int step = toLeft ? 1 : -1;
    const int first = toLeft ? 0 : sizeX_ - 1;
    for (int y = 0; y < sizeY_; ++y) {
        for (int x = first; x >= 0 && x < sizeX_; x += step) {
            if (GetCell({x, y})) continue;
            for (int from = x + step; from >= 0 && from < sizeX_; from += step) {
                if (GetCell({from, y})) {
                    MoveCell({from, y}, {x, y});
                    break;
                }
            }
        }
    }
}

std::string Grid::ToText() const {
    std::string text;
    // y grows upward, so the highest row is written first to make the text look like the grid.
    for (int y = sizeY_ - 1; y >= 0; --y) {
        for (int x = 0; x < sizeX_; ++x) {
            GridCell* cell = GetCell({x, y});
            text += cell ? std::to_string(cell->value) + " " : std::string("X ");
        }
        text += "\n";
    }
    return text;
}

void Grid::Log() const {
    engine::Log::Info(ToText());
}

}  // namespace swishbolt
