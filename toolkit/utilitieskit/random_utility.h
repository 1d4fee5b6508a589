#pragma once
// Shuffles, and a walk through a list that visits every element once per pass, each pass in a new
// random order. One generator serves them all, seeded from the clock when first used.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace UtilitiesKit {

class RandomUtility {
public:
    // The generator; tests seed it.
    static engine::SeededRandom& Rng();

    // Fisher-Yates from the end.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (std::size_t n = list.size(); n > 1;) {
            std::size_t k = static_cast<std::size_t>(Rng().Range(0, static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // An index outside the list starts a new pass: the list is shuffled and the index goes to 0.
    template <class T>
    static void ShuffleAndRepeatIfIndexOutOfRange(std::vector<T>& list, int& index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
            Shuffle(list);
            index = 0;
        }
    }

    // The element at index, moving the index on (and reshuffling at the end of a pass). An empty
    // list has nothing to give: a default element, logged.
    template <class T>
    static T NextShuffled(std::vector<T>& list, int& index) {
        if (list.empty()) {
            engine::Log::Error("RandomUtility: NextShuffled of an empty list");
            return T{};
        }
        ShuffleAndRepeatIfIndexOutOfRange(list, index);
        T element = list[static_cast<std::size_t>(index)];
        ++index;
        ShuffleAndRepeatIfIndexOutOfRange(list, index);
        return element;
    }
};

}  // namespace UtilitiesKit
