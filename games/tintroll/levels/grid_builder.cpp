/*
 * Gets tile records from a tile-map file or from the corridor generator and passes them to the
 * grid, which makes the objects. GenerateGrid clears the old maze, GenerateTileData chooses the
 * source, and an empty result from ReadFile falls through to generation, so a level always gets
 * records. Each source renames the builder's object as it goes. The comma-separated reader and the
 * test maze produce the same kind of records but are not called on this path.
 */
#include "games/tintroll/levels/grid_builder.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/time/clock.h"
#include "games/tintroll/generator/grid_generator.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/levels/grid_tmx_reader.h"
#include "games/tintroll/levels/text_asset.h"
#include "helper_library/ui/debug_helper.h"

namespace tintroll {

namespace {

constexpr int kSmallestMaxSeed = 100;

// Milliseconds of the clock as a 32-bit tick count, which wraps.
int TickCount() {
    // The narrowing keeps the low 32 bits, so the result is negative for half of each cycle of
    // about 49.7 days; NextSeed allows for that.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(engine::Clock::Now().time_since_epoch());
    return static_cast<int32_t>(static_cast<uint32_t>(ms.count()));
}

}  // namespace

// Defined here, where GridGenerator is a complete type, because the unique_ptr member needs that
// to delete it.
GridBuilder::GridBuilder() = default;
GridBuilder::~GridBuilder() = default;

TintrollGrid* GridBuilder::GenerateGrid(const std::shared_ptr<const TextAsset>& targetTMX,
                                        EFieldRotation fieldRotationParameter) {
    ClearGrid();
    TintrollGrid* g = grid.get();
    // Tested before any records are made, so without a grid no seed is drawn and the object keeps
    // its name.
    if (!g) {
        engine::Log::Error("GridBuilder: no grid to build");
        return nullptr;
    }
    g->Create(GenerateTileData(targetTMX), fieldRotationParameter);
    return g;
}

void GridBuilder::ClearGrid() {
    if (TintrollGrid* g = grid.get()) g->ClearGrid();
}

std::optional<TileDataGrid> GridBuilder::ReadFile(const TextAsset& file) {
    // Named before parsing; if the file is then refused, GenerateTileData overwrites this with the
    // generated name.
    object().SetName("Grid " + file.name);
    std::optional<TileDataGrid> tiles = GridTMXReader::GenerateTileDataFromTMX(&file);
    if (tiles && tiles->FloorCount() == 0) {
        engine::Log::Error("Tile map '" + file.name + "' has no floor; the level is generated instead");
        return std::nullopt;
    }
    return tiles;
}

TileDataGrid GridBuilder::GenerateTileData(const std::shared_ptr<const TextAsset>& targetTMX) {
    // When developing, the level's own file is ignored. UseTestTmx with a tmxFile wins over
    // UseGenerationAlgorithm; without a tmxFile the level is generated.
    const bool developing = helper::DebugHelper::isDebugBuild() && (UseTestTmx || UseGenerationAlgorithm);
    std::optional<TileDataGrid> tiles;
    if (targetTMX && !developing)
        tiles = ReadFile(*targetTMX);
    else if (developing && UseTestTmx && tmxFile)
        tiles = ReadFile(*tmxFile);
    // The explicit move spares a copy of the records, since *tiles is not a local that the return
    // would move by itself.
    if (tiles) return std::move(*tiles);
    TileDataGrid generated = GenerateTileDataFromAlgorithm();
    // Has to follow the generation, which sets UsedSeed.
    object().SetName("Grid generated " + std::to_string(UsedSeed));
    return generated;
}

int GridBuilder::NextSeed() {
    if (UsePredefinedSeed) return PredefinedSeed;
    int m = MAX_SEED;
    if (m <= kSmallestMaxSeed) {
        engine::Log::Error("Max seed too small!!!");
        m = kSmallestMaxSeed;
    }
    // The remainder is taken before abs, so abs never meets the smallest int, whose positive does
    // not fit: -2147483648 % 1000 is -648, giving seed 648. Storing it in PredefinedSeed means
    // that switching UsePredefinedSeed on later repeats this maze.
    PredefinedSeed = std::abs(TickCount() % m);
    return PredefinedSeed;
}

TileDataGrid GridBuilder::GenerateTileDataFromAlgorithm() {
    TileDataGrid records(gen_width, gen_height);
    // Made on the first generated level and reused for later ones.
    if (!gridGenerator_) gridGenerator_ = std::make_unique<GridGenerator>();
    UsedSeed = NextSeed();
    gridGenerator_->Generate(UsedSeed, gen_minLength, 0, gen_maxLength, gen_targetEdges, records);
    return records;
}

std::optional<TileDataGrid> GridBuilder::GenerateTileDataFromCSV() const {
    if (!csvSource) return std::nullopt;
    return GenerateTileDataFromCSV(csvSource->text);
}

std::optional<TileDataGrid> GridBuilder::GenerateTileDataFromCSV(const std::string& csv) {
    std::vector<std::string_view> lines;
    // The <= lets a text that ends in a newline yield one last empty line, and an empty text a
    // single one; the count below passes over both.
    for (size_t start = 0; start <= csv.size();) {
        size_t end = csv.find('\n', start);
        if (end == std::string::npos) end = csv.size();
        lines.emplace_back(csv.data() + start, end - start);
        start = end + 1;
    }
    size_t columns = 0, rows = 0;
    for (std::string_view line : lines) {
        if (line.empty()) continue;
        ++rows;
        if (columns == 0) columns = static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1;
    }
    if (rows == 0) return std::nullopt;
    // The tile maps' bound: a larger text would be allocated as its width times its height.
    constexpr size_t kMaxSide = GridTMXReader::kMaxSide;
    if (columns > kMaxSide || rows > kMaxSide) {
        engine::Log::Error("Tile grid text of " + std::to_string(columns) + "x" + std::to_string(rows) +
                           " is larger than " + std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide) +
                           "; not read");
        return std::nullopt;
    }
    const int width = static_cast<int>(columns), height = static_cast<int>(rows);
    TileDataGrid tiles(width, height);
    bool unreadable = false;
    for (int n = 0; n < height; ++n) {
        const int y = height - 1 - n;
        std::string_view line = lines[static_cast<size_t>(n)];
        for (int j = 0; j < width; ++j) {
            const size_t comma = line.find(',');
            // Copied into a string because strtol needs a terminator, and the test of *end below
            // relies on finding it right after the field.
            const std::string field(line.substr(0, comma));
            // Once a short line runs out, its remaining fields come up empty and count as
            // unreadable; fields beyond the width are not looked at.
            line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
            char* end = nullptr;
            const long value = std::strtol(field.c_str(), &end, 10);
            // A '\r' may follow the number, so lines ending in "\r\n" read normally. A refused
            // field leaves the cell as the grid's constructor made it.
            if (field.empty() || end == field.c_str() || (*end != '\0' && *end != '\r')) {
                unreadable = true;
                continue;
            }
            tiles(j, y) = TileData(j, y, value == 0, value == 2);
        }
    }
    if (unreadable) engine::Log::Error("WTF");
    return tiles;
}

void GridBuilder::GenerateTestMaze(TileDataGrid& tiles) const {
    tiles = TileDataGrid(gen_width, gen_height);
    for (int x = 1; x < gen_width - 1; ++x)
        for (int y = 1; y < gen_height - 1; ++y) tiles(x, y) = TileData(x, y, true);
    // With the default 20 x 15 this is cell (10, 10). The row comes from the width too, so a wide,
    // low grid may not contain it, hence the check.
    const int wall = gen_width / 2;
    if (tiles.Contains(wall, wall)) tiles(wall, wall) = TileData(wall, wall, false);
}

}  // namespace tintroll
