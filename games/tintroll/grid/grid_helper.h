#pragma once
// The grid's queries, on the grid's object: the cell at a place, the tile nearest a point, the
// depth the tiles span.

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "games/tintroll/grid/tile_array.h"
#include "helper_library/singletons/component_singleton.h"

namespace tintroll {

class Tile;
class TintrollGrid;

class GridHelper : public helper::ComponentSingleton<GridHelper> {
public:
    engine::Ref<TintrollGrid> grid;

    // Empty without a grid.
    const TileArray& Tiles() const;
    bool PointInsideField(int x, int y) const;
    // None outside the grid.
    Tile* TryGetCell(int x, int y) const;
    // The tile nearest `pos` (x outer, y inner; the first of equal distances wins); none on an empty
    // grid.
    Tile* GetClosestTile(glm::vec3 pos) const;
    // The smallest and largest world z of the tiles; 10000 and -10000 on an empty grid.
    float MinTileZ() const;
    float MaxTileZ() const;
};

}  // namespace tintroll
