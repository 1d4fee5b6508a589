#pragma once
// Several inputs behind one axis give the value of greatest magnitude; a tie keeps the earlier one,
// and none gives 0.

#include <cmath>

namespace ButtonKit {

inline void KeepStrongestAxisValue(float& kept, float value) {
    if (std::fabs(value) > std::fabs(kept)) kept = value;
}

}  // namespace ButtonKit
