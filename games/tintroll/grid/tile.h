#pragma once
// One cell of the grid, floor or wall, on an object made from the theme's tile template. A floor
// tile is painted by its first accepted cover and never goes back; walls are never covered.
//
// Covers come from the ball's painter on every physics step of a slide, so a tile accepts a cover
// (and raises OnCoveredByPlayerEvent, which the tile views animate on) at most once every 0.3 s of
// real time, unless the cover is forced; its first cover is always accepted.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"
#include "games/tintroll/grid/tile_data.h"
#include "helper_library/events/fire_event.h"
#include "helper_library/input/e_direction.h"

namespace tintroll {

class GridHelper;
class TintrollGrid;

class Tile : public engine::Component {
public:
    static constexpr float kCoverCooldown = 0.3f;

    // The tile the ball started the level on.
    bool IsFirstTile = false;
    // Opened once, when the tile becomes painted.
    helper::FireEvent OnPaintedEvent;
    // Every accepted cover.
    engine::ui::Event<> OnCoveredByPlayerEvent;

    void Init(TintrollGrid* grid, const TileData& tileData, GridHelper* gridHelper);

    // The only way a tile is painted. Throws std::logic_error for a wall.
    void CoverByPlayer(bool force);

    // Where a slide from here in direction d stops: the last floor tile before a wall or the edge
    // (this tile when the first step is blocked). d must be one of the four directions.
    Tile* GetLastFreeTile(helper::EDirection d) const;
    // The neighbour one step away, or none; throws std::invalid_argument for None.
    Tile* GetTileByDirection(helper::EDirection d) const;
    Tile* LeftCell() const { return CellAt(-1, 0); }
    Tile* RightCell() const { return CellAt(1, 0); }
    Tile* UpCell() const { return CellAt(0, 1); }
    Tile* DownCell() const { return CellAt(0, -1); }
    Tile* LeftUpCell() const { return CellAt(-1, 1); }
    Tile* LeftDownCell() const { return CellAt(-1, -1); }
    Tile* RightUpCell() const { return CellAt(1, 1); }
    Tile* RightDownCell() const { return CellAt(1, -1); }

    // One step apart along x or along y.
    bool IsNeigbourh(const Tile* otherCell) const;
    // Tested in this order: other to the left, above, to the right, below. None (logged) for none;
    // std::invalid_argument (logged) for this same cell.
    helper::EDirection GetDirection(const Tile* otherCell) const;
    // Up (0, 1, 0), Down (0, -1, 0), Right (1, 0, 0), Left (-1, 0, 0), None zero.
    static glm::vec3 GetDirectionVector(helper::EDirection d);

    bool IsPainted() const { return isPainted_; }
    int X() const { return tileData_.xPos; }
    int Y() const { return tileData_.yPos; }
    bool IsFree() const { return tileData_.IsFree; }
    bool SpawnWithGem() const { return tileData_.SpawnWithGem; }
    const TileData& Data() const { return tileData_; }

private:
    Tile* CellAt(int dx, int dy) const;

    bool isPainted_ = false;
    TileData tileData_;
    engine::Ref<GridHelper> gridHelper_;
    bool everCovered_ = false;
    float prevTime_ = 0;
};

}  // namespace tintroll
