#pragma once
// Where the layout's random draws come from. The game uses the engine's seeded generator; tests
// script the draws to pin the order in which the layout and the generators take them.

#include <cstdint>

#include "engine/core/random.h"

namespace twistpath {

class DrawSource {
public:
    virtual ~DrawSource() = default;
    virtual void Seed(uint32_t seed) = 0;
    // Uniform in [lo, hi); lo when hi <= lo.
    virtual int Range(int lo, int hi) = 0;
};

class SeededDraws final : public DrawSource {
public:
    void Seed(uint32_t seed) override { random_.Seed(seed); }
    int Range(int lo, int hi) override { return random_.Range(lo, hi); }

private:
    engine::SeededRandom random_;
};

}  // namespace twistpath
