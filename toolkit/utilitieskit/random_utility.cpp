/*
 * Builds the shared generator on the first call, seeded with the low 32 bits of the steady clock's
 * tick count.
 */
#include "toolkit/utilitieskit/random_utility.h"

#include <chrono>
#include <cstdint>

namespace UtilitiesKit {

engine::SeededRandom& RandomUtility::Rng() {
    static engine::SeededRandom rng(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return rng;
}

}  // namespace UtilitiesKit
