#pragma once
// How scores read: shown to the nearest whole number, stored cut toward zero.

#include <string>

namespace floatara {

// "F0": the nearest whole number, halves away from zero.
std::string FormatF0(float value);
// The whole part, as the best score stores it.
int CutTowardZero(float value);
// A stored count for a small box: whole below 10000, then at most three figures and K, M or B,
// cut rather than rounded ("12K", "2.1B").
std::string ShortCount(int value);

}  // namespace floatara
