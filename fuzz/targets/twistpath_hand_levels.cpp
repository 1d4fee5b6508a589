// Twistpath's hand-placed walls, read and then laid out as the game lays out its first levels: what
// the reader keeps builds a maze of a bounded number of pieces.
// Seeds: assets/twistpath/hand_levels.txt
// Smoke mutations: 10000

#include <cmath>

#include "fuzz/support/fuzz_support.h"
#include "games/twistpath/layout/draw_source.h"
#include "games/twistpath/layout/hand_levels.h"
#include "games/twistpath/layout/level_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace twistpath;
    fuzz::QuietEngine();
    const HandLevels levels = HandLevels::Parse(fuzz::AsText(data, size));
    SeededDraws draws;
    for (int level : {1, 2, 3, 4, 5, 6, 7, 10})
        for (int subLevel = 0; subLevel <= 2; ++subLevel) {
            for (const HandWall& wall : levels.Walls(level, subLevel)) {
                FUZZ_CHECK(std::isfinite(wall.a) && std::isfinite(wall.b) && std::isfinite(wall.c));
                FUZZ_CHECK(wall.a >= 0 && wall.a <= 100);
                FUZZ_CHECK(std::isfinite(wall.depth) && wall.depth > 0);
            }
            GenerateLevel(level, subLevel, levels, draws);
        }
    return 0;
}
