// BallVornel's level texts: a level is read whole or not at all, its turns and gem values within a
// whole turn and 0..99.
// Seeds: assets/ballvornel/Level3/[0-9]*.txt
// Smoke mutations: 200000

#include "fuzz/support/fuzz_support.h"
#include "games/ballvornel/level/level_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ballvornel;
    fuzz::QuietEngine();
    std::optional<StageInfo> stage = ParseLevelText(fuzz::AsText(data, size));
    if (!stage) return 0;
    for (const ShapeInfo& shape : stage->shapeList) {
        FUZZ_CHECK(!shape.name.empty());
        FUZZ_CHECK(shape.rotation >= -360 && shape.rotation <= 360);
        FUZZ_CHECK(shape.crystal >= 0 && shape.crystal <= 99);
    }
    return 0;
}
