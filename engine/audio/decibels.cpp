/*
 * Converts between decibels and linear gain, clamping both ways: 40 dB counts as 20 and gives 10,
 * and 100 reads 20 dB.
 */
#include "engine/audio/decibels.h"

#include <algorithm>
#include <cmath>

namespace engine {

float DecibelToLinear(float decibels) {
    if (!(decibels > kSilenceDecibels)) return 0.0f;
    return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

float LinearToDecibel(float linear) {
    if (!(linear > 0.0f)) return kSilenceDecibels;
    return std::clamp(20.0f * std::log10(linear), kSilenceDecibels, kMaxDecibels);
}

}  // namespace engine
