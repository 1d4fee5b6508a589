#pragma once
// Mixer levels are set in decibels; -80 dB and below is silence.

namespace engine {

inline constexpr float kSilenceDecibels = -80.0f;
inline constexpr float kMaxDecibels = 20.0f;

// 0 dB is 1; anything at or below -80 dB (and NaN) is 0.
float DecibelToLinear(float decibels);
// 1 is 0 dB; 0, negative values and NaN read -80 dB, the floor.
float LinearToDecibel(float linear);

}  // namespace engine
