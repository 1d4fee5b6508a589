// Tintroll's plain-text tile grids: a grid is none or exactly as wide as its first line and as tall as
// its lines, and never larger than a tile map may be.
// Seeds: fuzz/seeds/tintroll_csv_grid/*
// Smoke mutations: 200000

#include <algorithm>

#include "fuzz/support/fuzz_support.h"
#include "games/tintroll/levels/grid_builder.h"
#include "games/tintroll/levels/grid_tmx_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using tintroll::GridTMXReader;
    fuzz::QuietEngine();
    const std::string text(fuzz::AsText(data, size));
    std::optional<tintroll::TileDataGrid> grid = tintroll::GridBuilder::GenerateTileDataFromCSV(text);
    if (!grid) return 0;
    FUZZ_CHECK(grid->Width() >= 1 && grid->Width() <= GridTMXReader::kMaxSide);
    FUZZ_CHECK(grid->Height() >= 1 && grid->Height() <= GridTMXReader::kMaxSide);
    const size_t firstLine = text.find_first_not_of('\n');
    const std::string_view first =
        std::string_view(text).substr(firstLine, text.find('\n', firstLine) - firstLine);
    FUZZ_CHECK(grid->Width() == std::count(first.begin(), first.end(), ',') + 1);
    for (int x = 0; x < grid->Width(); ++x)
        for (int y = 0; y < grid->Height(); ++y) {
            const tintroll::TileData& tile = (*grid)(x, y);
            FUZZ_CHECK(tile.xPos == x && tile.yPos == y);
        }
    return 0;
}
