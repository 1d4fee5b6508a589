/*
 * Stores the cells in one flat vector, column after column, with At and Set sharing the same index
 * rule: in a 4 x 3 array, (2, 1) is entry 2 * 3 + 1 = 7.
 */
#include "games/tintroll/grid/tile_array.h"

#include <algorithm>

#include "games/tintroll/grid/tile.h"

namespace tintroll {

void TileArray::Reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), engine::Ref<Tile>());
}

Tile* TileArray::At(int x, int y) const {
    return Contains(x, y) ? cells_[static_cast<size_t>(x) * height_ + y].get() : nullptr;
}

void TileArray::Set(int x, int y, Tile* tile) {
    // A cell outside is ignored without a message.
    if (Contains(x, y)) cells_[static_cast<size_t>(x) * height_ + y] = tile;
}

}  // namespace tintroll
