/*
 * Passes triggers, bools and floats on to the referenced animator and skips that call when there
 * is none. Names queued by SetTrigger wait in one list, which OnLateUpdate resets on the animator
 * and then empties.
 */
#include "toolkit/animationkit/enhanced_animator_controller.h"

namespace AnimationKit {

void EnhancedAnimatorController::SetTrigger(const std::string& name, bool resetOnNextFrame) {
    if (engine::Animator* a = animator.get()) a->SetTrigger(name);
    if (resetOnNextFrame) triggerToResetNames_.push_back(name);
}

void EnhancedAnimatorController::SetBool(const std::string& name, bool value) {
    if (engine::Animator* a = animator.get()) a->SetBool(name, value);
}

void EnhancedAnimatorController::SetFloat(const std::string& name, float value) {
    if (engine::Animator* a = animator.get()) a->SetFloat(name, value);
}

void EnhancedAnimatorController::OnLateUpdate() {
    if (engine::Animator* a = animator.get())
        for (const std::string& name : triggerToResetNames_) a->ResetTrigger(name);
    // Emptied even without an animator, so old names neither pile up nor reset triggers on one
    // assigned later.
    triggerToResetNames_.clear();
}

}  // namespace AnimationKit
