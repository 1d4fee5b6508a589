/*
 * Builds the records x by x with y innermost, the order Index relies on: with height 3, cell (1,
 * 2) is the sixth record, at index 5.
 */
#include "games/tintroll/grid/tile_data.h"

#include <algorithm>

namespace tintroll {

TileDataGrid::TileDataGrid(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    cells_.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (int x = 0; x < width_; ++x)
        for (int y = 0; y < height_; ++y) cells_.emplace_back(x, y);
}

int TileDataGrid::FloorCount() const {
    return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [](const TileData& d) { return d.IsFree; }));
}

}  // namespace tintroll
