#pragma once
// Vibration feedback. The desktop has no motor: every pulse is recorded, and whether the device
// supports haptics is a setting (default: not supported, as on a device without a motor).

#include <vector>

namespace engine {

enum class HapticKind { Light, Medium, Heavy, Selection, Success, Warning, Failure, Raw };

const char* HapticKindName(HapticKind kind);

struct HapticPulse {
    HapticKind kind;
    int feedbackConstant = 0;  // only for Raw pulses
    friend bool operator==(const HapticPulse&, const HapticPulse&) = default;
};

class Haptics {
public:
    static void Light();
    static void Medium();
    static void Heavy();
    static void Selection();
    static void Success();
    static void Warning();
    static void Failure();
    // A platform feedback constant (see AndroidBridge); true when the device performed it.
    static bool PerformHapticFeedback(int feedbackConstant);

    static bool Supported();
    static void SetSupported(bool supported);

    static const std::vector<HapticPulse>& Recorded();
    static void ClearRecorded();
};

}  // namespace engine
