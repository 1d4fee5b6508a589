#pragma once
// One cell of a level's data (floor or wall, with or without a gem), and the two-dimensional array
// [width, height] of them that the tile-map reader and the generator make and the grid is built from.
// Cell (x, y): x runs across (world x), y in depth (world z).

#include <vector>

namespace tintroll {

struct TileData {
    int xPos = 0;
    int yPos = 0;
    bool IsFree = false;
    bool SpawnWithGem = false;

    TileData() = default;
    // A wall without gem.
    TileData(int x, int y) : xPos(x), yPos(y) {}
    TileData(int x, int y, bool isFree) : xPos(x), yPos(y), IsFree(isFree) {}
    TileData(int x, int y, bool isFree, bool spawnWithGem)
        : xPos(x), yPos(y), IsFree(isFree), SpawnWithGem(spawnWithGem) {}

    friend bool operator==(const TileData&, const TileData&) = default;
};

// Indexed [x, y]. Every record starts as a wall at its own cell.
class TileDataGrid {
public:
    TileDataGrid() = default;
    // Sizes below 0 read as 0.
    TileDataGrid(int width, int height);

    // Lengths of dimension 0 (x) and dimension 1 (y).
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    TileData& operator()(int x, int y) { return cells_[Index(x, y)]; }
    const TileData& operator()(int x, int y) const { return cells_[Index(x, y)]; }
    int FloorCount() const;

    friend bool operator==(const TileDataGrid&, const TileDataGrid&) = default;

private:
    int Index(int x, int y) const { return x * height_ + y; }

    int width_ = 0;
    int height_ = 0;
    std::vector<TileData> cells_;
};

}  // namespace tintroll
