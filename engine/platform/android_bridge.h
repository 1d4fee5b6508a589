#pragma once
// Stand-in for the few calls one game makes into the phone's Java side: reading a platform class
// constant, getting the current activity, and asking its view for haptic feedback. Every call is
// recorded as text, e.g. "performHapticFeedback(1)".

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AndroidActivity {
public:
    // Forwards to Haptics as a raw pulse; true when the device supports haptics.
    bool PerformHapticFeedback(int feedbackConstant);
};

class AndroidBridge {
public:
    // A public static int field; 0, with a warning, for one this stand-in does not know.
    static int GetStaticInt(std::string_view className, std::string_view fieldName);
    static AndroidActivity& CurrentActivity();

    static const std::vector<std::string>& Calls();
    static void ClearCalls();
};

}  // namespace engine
