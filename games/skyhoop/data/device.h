#pragma once
// Screen shape and the feedback hooks a phone without haptics offers; colours from hexadecimal text.

#include <string>

#include "engine/core/color.h"

namespace skyhoop {

class Device {
public:
    // Taller than 2.1 : 1 (height over width), measured once per process.
    static bool IsIPhoneX();
    static bool HasInternet();
    static bool IsHapticFeedbackSupported() { return false; }
    static void InstantiateFeedbackGenerator(int) {}
    static void TriggerFeedbackGenerator(int) {}
    static void ReleaseFeedbackGenerator(int) {}

private:
    static inline float ratio = 0;
};

class Utility {
public:
    // "#rrggbb", case-insensitive, padded with 0 at the end; alpha 1. Characters that are not
    // hexadecimal digits are logged and read as 0.
    static engine::Color HexToColor(const std::string& hex);
    static int HexToInt(char c);
};

}  // namespace skyhoop
