#pragma once
// Short vibration pulses through the phone's view haptics: light ones when the ball stops, a gem is
// taken or a button clicks, a stronger one at a win. Only while the player's vibration switch is on
// and never in the development editor; a failing platform call is logged and dropped.
//
// A light pulse sends the platform's virtual-key feedback constant; medium and heavy pulses both
// send the medium key, which nothing sets, so 0 (the long-press constant).

#include <memory>

#include "games/tintroll/haptics/tintroll_haptic_feedback.h"

namespace engine {
class AndroidActivity;
}

namespace tintroll {

class HapticFeedbackHelper {
public:
    using HapticForce = TintrollHapticFeedback::HapticForce;

    class HapticFeedbackManager {
    public:
        // Logs "Android haptic", reads the light constant and takes the activity's view.
        HapticFeedbackManager();
        bool Execute(HapticForce force);

        int HapticFeedbackConstantsKey = 0;
        int HapticFeedbackMediumKey = 0;

    private:
        engine::AndroidActivity* activityPlayerView_;
    };

    static void DoLight();
    static void DoMedium();
    static void DoHeavy();
    // Makes the manager on first use.
    static bool AnroidHapticFeedback(HapticForce force);
    // The manager, once a pulse has passed the vibration check; none before.
    static HapticFeedbackManager* Manager() { return mHapticFeedbackManager.get(); }

private:
    static void Pulse(HapticForce force);
    static inline std::unique_ptr<HapticFeedbackManager> mHapticFeedbackManager;
};

}  // namespace tintroll
