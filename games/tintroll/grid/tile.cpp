/*
 * Holds one cell's state and answers questions about its surroundings. Init must come first: it
 * supplies the cell data and the helper through which CellAt finds every neighbour, and without a
 * helper all neighbours read as none. Slides are worked out by repeated single steps, while
 * covering changes the tile and tells its listeners.
 */
#include "games/tintroll/grid/tile.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "games/tintroll/grid/grid_helper.h"

namespace tintroll {

using helper::EDirection;

void Tile::Init(TintrollGrid* /*grid*/, const TileData& tileData, GridHelper* gridHelper) {
    tileData_ = tileData;
    gridHelper_ = gridHelper;
}

void Tile::CoverByPlayer(bool force) {
    if (!IsFree()) throw std::logic_error("A wall tile cannot be covered");
    const float now = engine::Time::RealtimeSinceStartup();
    // Measured from the last accepted cover, as a refused one leaves prevTime_ alone: after a
    // cover at 10.0 s, one at 10.1 s is dropped and one at 10.35 s passes. everCovered_ keeps the
    // initial time of 0 from blocking a first cover early in the run.
    if (everCovered_ && now - prevTime_ < kCoverCooldown && !force) return;
    everCovered_ = true;
    prevTime_ = now;
    OnCoveredByPlayerEvent.Invoke();
    if (isPainted_) return;
    // Set before the event, so listeners already see the tile as painted and a forced cover from
    // one of them cannot raise the event twice.
    isPainted_ = true;
    OnPaintedEvent.Invoke();
}

Tile* Tile::CellAt(int dx, int dy) const {
    GridHelper* helper = gridHelper_.get();
    return helper ? helper->TryGetCell(X() + dx, Y() + dy) : nullptr;
}

Tile* Tile::GetTileByDirection(EDirection d) const {
    switch (d) {
        case EDirection::Up: return UpCell();
        case EDirection::Down: return DownCell();
        case EDirection::Right: return RightCell();
        case EDirection::Left: return LeftCell();
        case EDirection::None: break;
    }
    throw std::invalid_argument("A tile has no neighbour in no direction");
}

Tile* Tile::GetLastFreeTile(EDirection d) const {
    const Tile* last = this;
    // With floor at x 1 to 4 and a wall at 5, a slide right from 1 ends at 4. The starting tile
    // itself is not tested for being floor.
    for (Tile* next = GetTileByDirection(d); next && next->IsFree(); next = next->GetTileByDirection(d))
        last = next;
    return const_cast<Tile*>(last);
}

bool Tile::IsNeigbourh(const Tile* otherCell) const {
    if (!otherCell) return false;
    const int dx = otherCell->X() - X(), dy = otherCell->Y() - Y();
    return (dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1));
}

EDirection Tile::GetDirection(const Tile* otherCell) const {
    if (!otherCell) {
        engine::Log::Error("This must be ERROR!");
        return EDirection::None;
    }
    // The order decides diagonals: from (3, 3), a tile at (2, 5) is Left, and one at (4, 5) is Up.
    if (otherCell->X() < X()) return EDirection::Left;
    if (Y() < otherCell->Y()) return EDirection::Up;
    if (X() < otherCell->X()) return EDirection::Right;
    if (otherCell->Y() < Y()) return EDirection::Down;
    engine::Log::Error("Victim cell same as current cell");
    throw std::invalid_argument("Victim cell same as current cell");
}

glm::vec3 Tile::GetDirectionVector(EDirection d) {
    switch (d) {
        // These are steps in grid x and y; the grid lays its y along world z.
        case EDirection::Up: return {0, 1, 0};
        case EDirection::Down: return {0, -1, 0};
        case EDirection::Right: return {1, 0, 0};
        case EDirection::Left: return {-1, 0, 0};
        case EDirection::None: break;
    }
    return glm::vec3(0);
}

}  // namespace tintroll
