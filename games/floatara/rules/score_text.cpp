#include "games/floatara/rules/score_text.h"

#include <cmath>

namespace floatara {

std::string FormatF0(float value) {
    if (!std::isfinite(value)) return "0";
    return std::to_string(std::lround(value));
}

int CutTowardZero(float value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::trunc(value));
}

}  // namespace floatara
