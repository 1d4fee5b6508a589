#pragma once
// An in-place shuffle from the front, drawing from the host's random source.

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace swishbolt {

class FisherYatesRandom {
public:
    template <class T>
    static std::vector<T>& Fisher_Yates_CardDeck_Shuffle(std::vector<T>& aList) {
        std::size_t count = aList.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Value() includes 1, which would reach one past the end: keep r below 1.
            float r = engine::Random::Value();
            if (r >= 1.0f) r = std::nextafter(1.0f, 0.0f);
            std::size_t j = i + static_cast<std::size_t>(std::floor(r * static_cast<float>(count - i)));
            if (j >= count) j = count - 1;
            std::swap(aList[i], aList[j]);
        }
        return aList;
    }
};

}  // namespace swishbolt
