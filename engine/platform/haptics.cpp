/*
 * Turns each feedback request into an entry in one static list. The named pulses differ only in
 * the kind they pass to Record, while the raw request also stores its constant and answers with
 * the support flag. That flag has no effect on recording, so pulses are listed for an unsupported
 * device too.
 */
#include "engine/platform/haptics.h"

#include "engine/core/call_record.h"

namespace engine {
namespace {

struct HapticsState {
    std::vector<HapticPulse> recorded;
    bool supported = false;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

// Named kinds leave the constant at 0, so two Light pulses compare equal, while Raw pulses are
// equal only when their constants match.
void Record(HapticKind kind, int constant = 0) {
    AppendRecord(State().recorded, HapticPulse{kind, constant});
}

}  // namespace

const char* HapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::Light:
            return "light";
        case HapticKind::Medium:
            return "medium";
        case HapticKind::Heavy:
            return "heavy";
        case HapticKind::Selection:
            return "selection";
        case HapticKind::Success:
            return "success";
        case HapticKind::Warning:
            return "warning";
        case HapticKind::Failure:
            return "failure";
        case HapticKind::Raw:
            return "raw";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    return "?";
}

void Haptics::Light() {
    Record(HapticKind::Light);
}
void Haptics::Medium() {
    Record(HapticKind::Medium);
}
void Haptics::Heavy() {
    Record(HapticKind::Heavy);
}
void Haptics::Selection() {
    Record(HapticKind::Selection);
}
void Haptics::Success() {
    Record(HapticKind::Success);
}
void Haptics::Warning() {
    Record(HapticKind::Warning);
}
void Haptics::Failure() {
    Record(HapticKind::Failure);
}

bool Haptics::PerformHapticFeedback(int feedbackConstant) {
    Record(HapticKind::Raw, feedbackConstant);
    return State().supported;
}

bool Haptics::Supported() {
    return State().supported;
}
void Haptics::SetSupported(bool supported) {
    State().supported = supported;
}
// Gives the live list, not a snapshot: later pulses and ClearRecorded change what the caller sees,
// so copy it to compare before and after.
const std::vector<HapticPulse>& Haptics::Recorded() {
    return State().recorded;
}
void Haptics::ClearRecorded() {
    State().recorded.clear();
}

}  // namespace engine
