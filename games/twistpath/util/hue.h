/*
 * Splits the hue circle into six sectors; within a sector one channel ramps while the other two
 * stay at 0 and 1.
 */
#pragma once
// A fully saturated, full-value colour of a hue in [0, 1].

#include <cmath>

#include "engine/core/color.h"

namespace twistpath {

inline engine::Color HueColor(float hue) {
    // Wraps the hue into one turn: -0.25 becomes 0.75, so h = 4.5, sector 4, colour {0.5, 0, 1}.
    const float h = (hue - std::floor(hue)) * 6.0f;
    // The remainder sends an h that rounding has lifted to 6 back to sector 0.
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    switch (sector) {
        case 0:
            return {1, f, 0};
        case 1:
            return {1 - f, 1, 0};
        case 2:
            return {0, 1, f};
        case 3:
            return {0, 1 - f, 1};
        case 4:
            return {f, 0, 1};
        default:
            return {1, 0, 1 - f};
    }
}

}  // namespace twistpath
