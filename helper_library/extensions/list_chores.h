#pragma once
// In-place list chores: Swap, and Shuffle with the host's shared generator.
//
// Shuffle draws k below n (never n itself) for n = count - 1 down to 1 and swaps k and n, so no
// element keeps its place: every result is one cycle through all positions, and a list of two is
// always swapped. Games that replay a seed rely on exactly these draws.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace helper::Extensions {

// An index outside the list is logged and nothing moves.
template <class T>
void Swap(std::vector<T>& list, int i, int j) {
    const int count = static_cast<int>(list.size());
    if (i < 0 || j < 0 || i >= count || j >= count) {
        engine::Log::Error("Swap of " + std::to_string(i) + " and " + std::to_string(j) +
                           " is out of range of a list of " + std::to_string(count));
        return;
    }
    std::iter_swap(list.begin() + i, list.begin() + j);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        --n;
        int k = engine::Random::Range(0, n);
        std::iter_swap(list.begin() + k, list.begin() + n);
    }
}

}  // namespace helper::Extensions
