/*
 * Turns float scores and integer counts into display text or whole numbers.
 */
#include "games/floatara/rules/score_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace floatara {

std::string FormatF0(float value) {
    // lround has no usable result for NaN or infinity.
    if (!std::isfinite(value)) return "0";
    return std::to_string(std::lround(value));
}

int CutTowardZero(float value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::trunc(value));
}

std::string ShortCount(int value) {
    // Widened first, since the magnitude of the lowest int does not fit in an int.
    std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(value));
    if (magnitude < 10000) return std::to_string(value);
    std::int64_t unit = 1000;
    char letter = 'K';
    if (magnitude >= 1000000000) {
        unit = 1000000000;
        letter = 'B';
    } else if (magnitude >= 1000000) {
        unit = 1000000;
        letter = 'M';
    }
    std::int64_t whole = magnitude / unit;
    // For 2147483647 the whole is 2 and the tenth 147483647 / 100000000 = 1, giving "2.1B"; 12345
    // gives "12K".
    std::int64_t tenth = magnitude % unit / (unit / 10);
    std::string figure = std::to_string(whole);
    if (whole < 10 && tenth > 0) figure += "." + std::to_string(tenth);
    return (value < 0 ? "-" : "") + figure + letter;
}

}  // namespace floatara
