// BallVornel's map grid, "column row" per button: a grid is refused whole or read as written, and
// every button and border it places lies at a finite point.
// Seeds: fuzz/seeds/ballvornel_map_grid/*
// Smoke mutations: 100000

#include <cmath>
#include <string>

#include "fuzz/support/fuzz_support.h"
#include "games/ballvornel/map/map_parallax.h"

namespace {

bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace parallax = ballvornel::parallax;
    fuzz::QuietEngine();
    std::optional<std::vector<glm::ivec2>> cells = parallax::ParseGridText(fuzz::AsText(data, size));
    if (!cells) return 0;
    std::string written;
    for (glm::ivec2 cell : *cells) written += std::to_string(cell.x) + " " + std::to_string(cell.y) + "\n";
    FUZZ_CHECK(parallax::ParseGridText(written) == cells);

    for (bool tall : {false, true}) {
        std::vector<glm::vec2> positions;
        for (glm::ivec2 cell : *cells) {
            positions.push_back(parallax::GridPosition(cell, tall));
            FUZZ_CHECK(Finite(positions.back()));
        }
        for (size_t i = 1; i < positions.size(); ++i) {
            const parallax::Border line = parallax::BorderBetween(positions[i - 1], positions[i]);
            FUZZ_CHECK(Finite(line.centre) && std::isfinite(line.angle) && std::isfinite(line.length));
        }
        for (int reached : {-1, 1, parallax::kLevels, parallax::kLevels + 1})
            FUZZ_CHECK(parallax::ContentHeight(positions, reached) <= 12000.0f);
    }
    return 0;
}
