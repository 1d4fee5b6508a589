/*
 * Answers a few Android platform calls inside the engine and keeps a text record of them. Haptic
 * feedback is handed on to Haptics, constants come from a fixed table, and the activity is one
 * shared object. These calls append to the same list, which Calls exposes and ClearCalls empties.
 */
#include "engine/platform/android_bridge.h"

#include <algorithm>

#include "engine/core/call_record.h"
#include "engine/core/log.h"
#include "engine/platform/haptics.h"

namespace engine {
namespace {

// The views do not own their text; the table below fills them from literals, which last for the
// whole run.
struct StaticInt {
    std::string_view className;
    std::string_view fieldName;
    int value;
};

// The platform's published values for the constants games read.
constexpr std::string_view kHapticConstants = "android.view.HapticFeedbackConstants";
// Values may repeat: KEYBOARD_TAP and KEYBOARD_PRESS are both 3, so a value does not identify a
// name.
constexpr StaticInt kStaticInts[] = {
    {kHapticConstants, "LONG_PRESS", 0},       {kHapticConstants, "VIRTUAL_KEY", 1},
    {kHapticConstants, "KEYBOARD_TAP", 3},     {kHapticConstants, "CLOCK_TICK", 4},
    {kHapticConstants, "CONTEXT_CLICK", 6},    {kHapticConstants, "KEYBOARD_PRESS", 3},
    {kHapticConstants, "KEYBOARD_RELEASE", 7}, {kHapticConstants, "VIRTUAL_KEY_RELEASE", 8},
    {kHapticConstants, "TEXT_HANDLE_MOVE", 9}, {kHapticConstants, "GESTURE_START", 12},
    {kHapticConstants, "GESTURE_END", 13},     {kHapticConstants, "CONFIRM", 16},
    {kHapticConstants, "REJECT", 17},
};

// Built on first use, so it is ready even for a call made while other statics are still being set
// up.
std::vector<std::string>& RecordedCalls() {
    static std::vector<std::string> calls;
    return calls;
}

}  // namespace

bool AndroidActivity::PerformHapticFeedback(int feedbackConstant) {
    AppendRecord(RecordedCalls(), "performHapticFeedback(" + std::to_string(feedbackConstant) + ")");
    return Haptics::PerformHapticFeedback(feedbackConstant);
}

int AndroidBridge::GetStaticInt(std::string_view className, std::string_view fieldName) {
    const std::string qualified = std::string(className) + "." + std::string(fieldName);
    // Recorded before the lookup, so unknown names show up in the list too.
    AppendRecord(RecordedCalls(), "GetStaticInt(" + qualified + ")");
    const auto* found = std::find_if(std::begin(kStaticInts), std::end(kStaticInts), [&](const StaticInt& s) {
        return s.className == className && s.fieldName == fieldName;
    });
    if (found == std::end(kStaticInts)) {
        Log::Warning("Unknown platform constant " + qualified + "; reading 0");
        // LONG_PRESS is 0 as well, so the result alone does not tell a miss from a hit.
        return 0;
    }
    return found->value;
}

AndroidActivity& AndroidBridge::CurrentActivity() {
    static AndroidActivity activity;
    AppendRecord(RecordedCalls(), std::string("CurrentActivity()"));
    return activity;
}

// Refers to the live list: later calls change it, so copy it to keep a snapshot.
const std::vector<std::string>& AndroidBridge::Calls() {
    return RecordedCalls();
}
void AndroidBridge::ClearCalls() {
    RecordedCalls().clear();
}

}  // namespace engine
