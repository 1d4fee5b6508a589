// BallVornel's gem table "Level3/crystal": lines that are not two integers are skipped.
// Seeds: assets/ballvornel/Level3/crystal.txt
// Smoke mutations: 20000

#include "fuzz/support/fuzz_support.h"
#include "games/ballvornel/level/gem_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    ballvornel::ParseGemTable(fuzz::AsText(data, size));
    return 0;
}
