/*
 * Turns a pulse request into one platform haptic call: the Do methods pick a force, Pulse checks
 * the player's switch and the editor, and AnroidHapticFeedback hands the force to a manager shared
 * by all callers. That manager stays in a static pointer from its first use on.
 */
#include "games/tintroll/haptics/haptic_feedback_helper.h"

#include <exception>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/platform/android_bridge.h"
#include "games/tintroll/profile/player_account.h"

namespace tintroll {

HapticFeedbackHelper::HapticFeedbackManager::HapticFeedbackManager() {
    engine::Log::Info("Android haptic");
    HapticFeedbackConstantsKey = engine::AndroidBridge::GetStaticInt("android.view.HapticFeedbackConstants", "VIRTUAL_KEY");
    activityPlayerView_ = &engine::AndroidBridge::CurrentActivity();
}

bool HapticFeedbackHelper::HapticFeedbackManager::Execute(HapticForce force) {
    const int key = force == HapticForce::Light ? HapticFeedbackConstantsKey : HapticFeedbackMediumKey;
    return activityPlayerView_->PerformHapticFeedback(key);
}

bool HapticFeedbackHelper::AnroidHapticFeedback(HapticForce force) {
    // If the constructor throws, the pointer stays empty and the next pulse tries again.
    if (!mHapticFeedbackManager) mHapticFeedbackManager = std::make_unique<HapticFeedbackManager>();
    return mHapticFeedbackManager->Execute(force);
}

void HapticFeedbackHelper::Pulse(HapticForce force) {
    if (!PlayerAccount::GetOrCreateInstance()->IsVibroOn().Value() || engine::Application::IsEditor()) return;
    // Covers both the making of the manager and the haptic call; the bool result is dropped here.
    try {
        AnroidHapticFeedback(force);
    } catch (const std::exception& e) {
        engine::Log::Info(e.what());
    }
}

void HapticFeedbackHelper::DoLight() {
    Pulse(HapticForce::Light);
}
void HapticFeedbackHelper::DoMedium() {
    Pulse(HapticForce::Medium);
}
void HapticFeedbackHelper::DoHeavy() {
    Pulse(HapticForce::Medium);
}

}  // namespace tintroll
