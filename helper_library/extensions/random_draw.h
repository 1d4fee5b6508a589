#pragma once
// One uniform draw below n from a given generator: the engine's seeded generator, or any generator
// with Next(min, max) (min <= value < max), as a game's own seeded source has.

#include <concepts>

#include "engine/core/random.h"

namespace helper::Extensions {

template <class Rng>
concept NextDrawing = requires(Rng& r, int n) {
    { r.Next(0, n) } -> std::convertible_to<int>;
};

inline int DrawBelow(engine::SeededRandom& random, int n) {
    return random.Range(0, n);
}

template <NextDrawing Rng>
int DrawBelow(Rng& random, int n) {
    return random.Next(0, n);
}

}  // namespace helper::Extensions
