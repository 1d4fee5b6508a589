#pragma once
// Reads the tile-map files of the hand-made levels: XML with a "map" element whose "width" and
// "height" give the size and one "layer" whose first "data" element holds comma-separated tile ids,
// the file's first row the top of the maze. A non-zero id is floor, 0 wall; tile maps carry no gems.
// Tile sets, layer names, other layers and the encoding attribute are not read.

#include <optional>
#include <string>

#include "games/tintroll/grid/tile_data.h"

namespace tintroll {

struct TextAsset;

class GridTMXReader {
public:
    // Larger maps are refused as malformed rather than allocated.
    static constexpr int kMaxSide = 256;

    // What the layer text gave, and what did not fit.
    struct Layer {
        TileDataGrid tiles;
        // Numeric fields beyond the width of their row, and fields of rows beyond the height.
        int droppedCells = 0;
        // Fields that were neither a number nor empty.
        int unreadableCells = 0;
    };

    // None (logged with the file's name) for a file that is not a well-formed map: no "map" element
    // with whole-number sizes from 1 to kMaxSide, no "layer" or "data" element, or more rows or
    // columns than its size.
    static std::optional<TileDataGrid> GenerateTileDataFromTMX(const TextAsset* tmxFile);
    // The layer text as records [width, height]: cells it does not reach stay walls, cells beyond the
    // size are dropped, and unreadable fields are skipped (the next number takes their column) with
    // one "WTF" in the log.
    static TileDataGrid GenerateTileDataFromTMX(const std::string& csv, int width, int height);
    static Layer ReadLayer(const std::string& csv, int width, int height);
};

}  // namespace tintroll
