// Tintroll's tile maps: a map is refused whole (none) or read within its stated size, and no larger
// than the reader allows.
// Seeds: assets/tintroll/levels/*/*.tmx
// Smoke mutations: 200000

#include "fuzz/support/fuzz_support.h"
#include "games/tintroll/levels/grid_tmx_reader.h"
#include "games/tintroll/levels/text_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using tintroll::GridTMXReader;
    fuzz::QuietEngine();
    const tintroll::TextAsset asset{"fuzz", std::string(fuzz::AsText(data, size))};
    std::optional<tintroll::TileDataGrid> grid = GridTMXReader::GenerateTileDataFromTMX(&asset);
    if (!grid) return 0;
    FUZZ_CHECK(grid->Width() >= 1 && grid->Width() <= GridTMXReader::kMaxSide);
    FUZZ_CHECK(grid->Height() >= 1 && grid->Height() <= GridTMXReader::kMaxSide);
    for (int x = 0; x < grid->Width(); ++x)
        for (int y = 0; y < grid->Height(); ++y) {
            const tintroll::TileData& tile = (*grid)(x, y);
            FUZZ_CHECK(tile.xPos == x && tile.yPos == y && !tile.SpawnWithGem);
        }
    return 0;
}
