/*
 * Answers haptic requests without any vibration: instance and static calls alike end in
 * DoFallbackHapticNope, which writes one fixed line to the log and keeps no state.
 */
#include "games/tintroll/haptics/tintroll_haptic_feedback.h"

#include "engine/core/log.h"

namespace tintroll {

void TintrollHapticFeedback::DoNotificationHapticError() {
    DoFallbackHapticNope();
}
void TintrollHapticFeedback::DoNotificationHapticSuccess() {
    DoFallbackHapticNope();
}
void TintrollHapticFeedback::DoNotificationHapticWarning() {
    DoFallbackHapticNope();
}
void TintrollHapticFeedback::DoSelectionHaptic() {
    DoFallbackHapticNope();
}
void TintrollHapticFeedback::DoLightImapactHaptic() {
    DoFallbackHapticNope();
}
void TintrollHapticFeedback::DoMediumImapactHaptic() {
    DoFallbackHapticNope();
}
void TintrollHapticFeedback::DoHeavyImapactHaptic() {
    DoFallbackHapticNope();
}
void TintrollHapticFeedback::DoHaptic() {
    DoFallbackHapticNope();
}
// The force here, like the notification type in the next overload, is ignored, so the log does not
// tell which pulse was asked for.
void TintrollHapticFeedback::DoHaptic(HapticForce /*type*/) {
    DoFallbackHapticNope();
}
void TintrollHapticFeedback::DoHaptic(NotificationType /*type*/) {
    DoFallbackHapticNope();
}
void TintrollHapticFeedback::DoFallbackHapticNope() {
    engine::Log::Info(kNotSupported);
}

}  // namespace tintroll
