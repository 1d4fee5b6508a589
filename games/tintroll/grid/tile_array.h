#pragma once
// The grid's tiles by cell, walls included: [fieldSizeX, fieldSizeY] of handles that read none once
// a tile is gone.

#include <vector>

#include "engine/core/ref.h"

namespace tintroll {

class Tile;

class TileArray {
public:
    void Reset(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // None outside.
    Tile* At(int x, int y) const;
    void Set(int x, int y, Tile* tile);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<engine::Ref<Tile>> cells_;
};

}  // namespace tintroll
