#pragma once
// Beside the grid: makes a level's tile data and has the grid built from it. A level with a tile-map
// file reads it; one without (or whose file is malformed or has no floor, which is logged) is made by
// the corridor generator, seeded from the clock unless a seed is set. The builder's object is named
// after the source: "Grid <file>" or "Grid generated <seed>".
//
// The development switches (read this test file, always generate) act only in a debug build (or a
// release build whose configuration turned debug on); in play they change nothing.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/tintroll/config/e_field_rotation.h"
#include "games/tintroll/grid/tile_data.h"

namespace tintroll {

class GridGenerator;
class TintrollGrid;
struct TextAsset;

class GridBuilder : public engine::Component {
public:
    engine::Ref<TintrollGrid> grid;
    bool UseTestTmx = false;
    std::shared_ptr<const TextAsset> tmxFile;
    std::shared_ptr<const TextAsset> csvSource;
    bool UseGenerationAlgorithm = false;
    bool UsePredefinedSeed = false;
    int PredefinedSeed = 0;
    // The seed of the last generated level.
    int UsedSeed = 0;
    int MAX_SEED = 1000;
    int gen_targetEdges = 50;
    int gen_width = 20;
    int gen_height = 15;
    int gen_minLength = 2;
    int gen_maxLength = 12;

    GridBuilder();
    ~GridBuilder() override;

    // Clears the grid and builds it from the level's data.
    TintrollGrid* GenerateGrid(const std::shared_ptr<const TextAsset>& targetTMX, EFieldRotation fieldRotationParameter);
    void ClearGrid();
    TileDataGrid GenerateTileData(const std::shared_ptr<const TextAsset>& targetTMX);
    TileDataGrid GenerateTileDataFromAlgorithm();

    // Plain comma-separated text, kept beside the level path: 0 is floor (opposite to the tile
    // maps), 2 a gem. The width is the first non-empty line's field count, the height the number of
    // non-empty lines. None without text, and none (logged) for a grid wider or taller than the tile
    // maps may be.
    std::optional<TileDataGrid> GenerateTileDataFromCSV() const;
    static std::optional<TileDataGrid> GenerateTileDataFromCSV(const std::string& csv);
    // gen_width x gen_height records, all floor inside the outer ring but one cell on the diagonal.
    void GenerateTestMaze(TileDataGrid& tiles) const;

private:
    int NextSeed();
    std::optional<TileDataGrid> ReadFile(const TextAsset& file);

    std::unique_ptr<GridGenerator> gridGenerator_;
};

}  // namespace tintroll
