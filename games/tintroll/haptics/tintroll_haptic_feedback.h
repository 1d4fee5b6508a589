#pragma once
// The haptics of platforms without the phone's view haptics: every call only says so in the log.
// Its two enumerations name the pulses all of the game's haptics code asks for.

#include "engine/core/component.h"

namespace tintroll {

class TintrollHapticFeedback : public engine::Component {
public:
    enum class HapticForce { Light = 0, Medium = 1, Heavy = 2 };
    enum class NotificationType { Error = 0, Success = 1, Warning = 2 };

    static constexpr const char* kNotSupported = "HapticFeedback is not support on this platform";

    void DoNotificationHapticError();
    void DoNotificationHapticSuccess();
    void DoNotificationHapticWarning();
    void DoSelectionHaptic();
    void DoLightImapactHaptic();
    void DoMediumImapactHaptic();
    void DoHeavyImapactHaptic();
    static void DoHaptic();
    static void DoHaptic(HapticForce type);
    static void DoHaptic(NotificationType type);
    static void DoFallbackHapticNope();
};

}  // namespace tintroll
